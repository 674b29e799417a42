#pragma once

#include <array>
#include <map>

#include "Engine/Core/Service.h"
#include "Engine/Scene/Scene.h"

namespace engine {

/// Owns every scene and template and runs the components' steps. The runtime drives it; scripts use Scene.h.
class World : public Service<World> {
public:
    World();
    ~World();

    void RunPendingStarts();
    /// Calls `method` on each running, started component that defines `step`, in the order in which they began to run.
    void Run(Step step, void (Component::*method)());
    void SendPause(bool paused);
    /// Destruction, then scene changes.
    void EndFrame();
    /// Destroys everything, with the closing steps.
    void Clear();

    /// Logs an exception with the component that it came from.
    static void Report(const std::exception& error, const Component* source);

    /// While one exists, log messages that come without a trace name this component as their source.
    class Running {
    public:
        explicit Running(const Component& component) : previous_(std::exchange(running_, &component)) {}
        ~Running() { running_ = previous_; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        const Component* previous_;
    };

    Ref<Object> NewObject(std::string name);
    Ref<Object> Copy(const Object& original, Ref<Object> parent, const std::function<void(Object&)>& place);
    void Destroy(Ref<Entity> target, float delay);
    void KeepAcrossScenes(Object& object);
    std::vector<Ref<Object>> RootObjects() const;
    Component* FindFirst(TypeFilter& filter);
    std::vector<Component*> FindAll(TypeFilter& filter, Search search);

    void RegisterTemplate(std::string path, std::function<void(Ref<Object>)> build);
    Ref<Object> LoadTemplate(std::string_view path);
    std::vector<Ref<Object>> LoadTemplates(std::string_view folder);

    enum class Change { Replace, Add, Remove };
    void RegisterScene(std::string name, std::function<void(SceneBuilder&)> build);
    int SceneIndex(std::string_view name) const;
    void RequestChange(Change change, int index);
    bool IsOpen(int index) const;

private:
    friend class Component;
    friend class Object;

    static constexpr int kListedSteps = static_cast<int>(Step::Start);

    struct SceneEntry {
        std::string name;
        std::function<void(SceneBuilder&)> build;
    };
    struct OpenScene {
        int index;
        std::unique_ptr<Object> root;
    };
    struct TemplateEntry {
        std::function<void(Ref<Object>)> build;
        Ref<Object> root;
    };
    struct Doomed {
        Ref<Entity> target;
        double time;
    };

    static std::string Describe(const Component* source);
    static std::string Trace() { return Describe(running_); }
    static std::unique_ptr<Object> NewRoot(bool active);
    static void Announce(const Object& original, class CopyScope& scope);
    static std::unique_ptr<Object> CopyTree(const Object& original);
    static void Propagate(Object& object, std::vector<Ref<Component>>& changed);

    template <class F>
    void ForEach(Step step, F call);
    /// Brings the subtree's active flags and components in line with its own flags and its parent.
    void RefreshActive(Object& object);
    void Refresh(Component& component);
    void List(Component& component);
    void Close(Component& component);
    void DestroyNow(Object& object);
    void DestroyNow(Component& component);
    void DestroyChildren(Object& root);
    void DestroyDue();
    void Apply(Change change, int index);
    void Open(int index);

    static inline const Component* running_ = nullptr;

    std::vector<SceneEntry> scenes_;
    std::map<std::string, TemplateEntry, std::less<>> templates_;

    /// The first takes new top-level objects; before any scene is loaded it is an unnamed one.
    std::vector<OpenScene> open_;
    std::unique_ptr<Object> keptRoot_;
    std::unique_ptr<Object> templateRoot_;

    std::array<std::vector<Ref<Component>>, kListedSteps> lists_;
    std::vector<Ref<Component>> pendingStarts_;
    /// The components that have been created, by concrete type, oldest first. Dead links are swept out lazily.
    std::vector<std::vector<Ref<Component>>> byType_;
    std::uint64_t lastSerial_ = 0;

    std::vector<Doomed> doomed_;
    std::vector<std::pair<Change, int>> changes_;
};

}  // namespace engine
