#pragma once

#include <functional>
#include <utility>

#include "Engine/Scene/Object.h"

namespace engine {

/// An empty top-level object of the scene that was last loaded in place of the others.
Ref<Object> NewObject(std::string name = {});

/// Copies a template or a live object with its subtree and components, keeping its name and local placement. Links
/// into the subtree point to the copy; links out of it stay. Without a parent the copy goes where `NewObject` would.
Ref<Object> Copy(Ref<Object> original, Ref<Object> parent = {});
/// The same, at a world position and rotation that the copy has before its creation steps run.
Ref<Object> Copy(Ref<Object> original, Vector3 position, Quaternion rotation, Ref<Object> parent = {});

/// Ends an object with its subtree, or one component, at the end of the frame in which `delay` scaled seconds have
/// passed. Harmless when repeated, and on an empty link.
void Destroy(Ref<Entity> target, float delay = 0);

/// Makes `object` a top-level object that no scene change destroys.
void KeepAcrossScenes(Ref<Object> object);

/// The first active object of that name in the open scenes, depth first; empty when there is none.
Ref<Object> FindObject(std::string_view name);
/// The top-level objects of the open scenes.
std::vector<Ref<Object>> RootObjects();

namespace detail {
Component* FindFirst(TypeFilter& filter);
std::vector<Component*> FindAll(TypeFilter& filter, Search search);
}  // namespace detail

/// The oldest `T` on an active object, enabled or not; empty when there is none. Cheap enough for every frame.
template <class T>
Ref<T> FindFirst() {
    return static_cast<T*>(detail::FindFirst(TypeFilter::Of<T>()));
}

/// Every `T` on an active object, oldest first. `Search::All` walks the scenes and the loaded templates instead.
template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::Active) {
    return Object::Cast<T>(detail::FindAll(TypeFilter::Of<T>(), search));
}

/// Templates are objects outside every scene: no steps, no searches, no physics. Each is built at its first use and
/// lives as long as the runtime.
namespace Templates {

/// `build` fills a root that is named after the last part of the path.
void Register(std::string path, std::function<void(Ref<Object> root)> build);
/// Empty for a path that was never registered.
Ref<Object> Load(std::string_view path);
/// Every template under `folder`, in path order.
std::vector<Ref<Object>> LoadAll(std::string_view folder);

}  // namespace Templates

/// A scene while it is being built. None of its steps runs before the builder has returned.
class SceneBuilder {
public:
    Ref<Object> Add(std::string name, Vector3 position = {}) { return root_->AddChild(std::move(name), position); }
    /// A top-level copy of a template.
    Ref<Object> Add(Ref<Object> original) { return Copy(original, root_); }

    /// Components are created, started and stepped by rising rank (0 unless set here), then in hierarchy order.
    void SetRank(Ref<Component> component, int rank) { ranks_.emplace_back(component, rank); }

private:
    friend class World;

    explicit SceneBuilder(Ref<Object> root) : root_(std::move(root)) {}

    Ref<Object> root_;
    std::vector<std::pair<Ref<Component>, int>> ranks_;
};

/// Scenes change at the end of the frame, in the order asked. An unknown name or index throws `std::out_of_range`.
namespace Scenes {

/// A scene's index is its place in the order of registration.
void Register(std::string name, std::function<void(SceneBuilder&)> build);
/// Replaces all open scenes.
void Load(std::string_view name);
void Load(int index);
/// Opens a scene beside the others, unless it is open already.
void LoadAdditive(int index);
void Unload(int index);
bool IsOpen(int index);

}  // namespace Scenes

}  // namespace engine
