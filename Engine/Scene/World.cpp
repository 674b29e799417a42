/*
 * Owns every object through hidden roots: one for each open scene, one for kept objects and one
 * for templates. Activity flows down from the roots: `Propagate` sets the flags, then `Refresh`
 * turns them into creation, enable and disable steps and queues the first start.
 * `RunPendingStarts` enters started components in the lists that `ForEach` walks. Destruction and
 * scene changes are queued and carried out by `EndFrame`, so that running steps do not lose the
 * objects they work on.
 */
#include "Engine/Scene/World.h"

#include <algorithm>

#include "Engine/Core/CopyScope.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace engine {
namespace {

// Index of the empty scene that stands in when no registered one is open. Registered scenes count
// from 0, so it matches none of them.
constexpr int kNoScene = -1;

// An exception is reported here and goes no further, so one failing step does not keep the other
// components from theirs.
void Call(Component& component, void (Component::*step)()) {
    const World::Running running(component);
    try {
        (component.*step)();
    } catch (const std::exception& error) {
        World::Report(error, &component);
    }
}

}  // namespace

// The template root is inactive, which keeps everything below it inactive and without steps.
World::World() : keptRoot_(NewRoot(true)), templateRoot_(NewRoot(false)) {
    // `open_` must hold at least one scene, for new objects go under its front.
    open_.push_back({kNoScene, NewRoot(true)});
    Log::SetTracer(&World::Trace);
}

World::~World() { Log::SetTracer(nullptr); }

std::unique_ptr<Object> World::NewRoot(bool active) {
    std::unique_ptr<Object> root(new Object(std::string()));
    root->activeSelf_ = root->active_ = active;
    return root;
}

void World::Report(const std::exception& error, const Component* source) {
    Log::Write({LogType::Exception, error.what(), Describe(source)});
}

std::string World::Describe(const Component* source) {
    return source ? Concat("in ", TypeName(typeid(*source)), " on \"", source->Owner()->name, '"') : "";
}

void World::RunPendingStarts() {
    // A start step may add components; they join the end of the queue.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        // A copy of the link, since a start step may grow the queue and move its elements.
        const Ref<Component> component = pendingStarts_[i];
        // A component that was enabled, disabled and enabled again before its start is queued
        // twice; the second entry finds `started` set. One that is disabled now is dropped, and
        // enabling it queues it again.
        if (!component || !component->IsRunning() || component->state_.value.started) continue;
        // Set before the step, so that a component which turns itself off and on in `OnStart` is
        // not queued for a second start.
        component->state_.value.started = true;
        List(*component);
        Call(*component, &Component::OnStart);
    }
    pendingStarts_.clear();
}

template <class F>
void World::ForEach(Step step, F call) {
    auto& list = lists_[static_cast<int>(step)];
    // Components that stopped running are dropped here, not when they are disabled. Clearing the
    // bit lets `List` enter them again later.
    std::erase_if(list, [step](const Ref<Component>& component) {
        if (component && component->IsRunning()) return false;
        if (component) component->state_.value.listed &= ~Bit(step);
        return true;
    });
    // By index, for a step may enable further components. Nothing is deleted before the end of the frame.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component& component = *list[i];
        // An earlier step of this walk may have disabled it.
        if (component.IsRunning()) call(component);
    }
}

void World::Run(Step step, void (Component::*method)()) {
    ForEach(step, [method](Component& component) { Call(component, method); });
}

void World::SendPause(bool paused) {
    ForEach(Step::Pause, [paused](Component& component) {
        const Running running(component);
        try {
            component.OnPause(paused);
        } catch (const std::exception& error) {
            Report(error, &component);
        }
    });
}

void World::List(Component& component) {
    std::uint16_t& listed = component.state_.value.listed;
    // Only the lists it is not in yet: with steps 0110 and listed 0010 this gives 0100, so one
    // entry is added. A component disabled and enabled between two walks thus keeps its single
    // entry.
    const std::uint16_t missing = component.type_->steps & ~listed;
    for (int step = 0; step < kListedSteps; ++step) {
        if (missing & Bit(static_cast<Step>(step))) lists_[step].emplace_back(&component);
    }
    listed |= missing;
}

void World::Propagate(Object& object, std::vector<Ref<Component>>& changed) {
    const bool active = object.activeSelf_ && (!object.parent_ || object.parent_->active_);
    // The flags below depend on this one and on their own, so an unchanged flag means an unchanged
    // subtree.
    if (active == object.active_) return;
    object.active_ = active;
    for (const auto& component : object.components_) {
        if (!active) component->StopRoutines();
        // Parents come before their children in `changed`, and so do their steps.
        changed.emplace_back(component.get());
    }
    for (const auto& child : object.children_) Propagate(*child, changed);
}

void World::RefreshActive(Object& object) {
    // All flags change before any step runs, so that each step sees the subtree whole.
    std::vector<Ref<Component>> changed;
    Propagate(object, changed);
    for (const Ref<Component>& component : changed) Refresh(*component);
}

// Brings a component in line with its owner's activity and its own `enabled_`. Creation runs once,
// when the owner is first active, even for a disabled component; enable and disable run only when
// the combined state changes.
void World::Refresh(Component& component) {
    Component::State& state = component.state_.value;
    if (state.owner->active_ && !state.created) {
        // Set before `OnCreate`, because that step may lead back here and must not create the
        // component twice.
        state.created = true;
        // Serials only rise, so every list in `byType_` is ordered from oldest to newest.
        // `FindFirst` relies on this.
        state.serial = ++lastSerial_;
        if (byType_.size() <= component.type_->index) byType_.resize(component.type_->index + 1);
        auto& sameType = byType_[component.type_->index];
        // Empty links are swept only when the list is full and would have to grow, which keeps the
        // cost of adding low.
        if (sameType.size() == sameType.capacity()) std::erase(sameType, Ref<Component>());
        sameType.emplace_back(&component);
        Call(component, &Component::OnCreate);
    }

    // Read after `OnCreate`, which may have changed either flag. A component that disables itself
    // there gets no enable step.
    const bool running = state.owner->active_ && component.enabled_;
    if (running == state.running) return;
    state.running = running;
    // One that has started goes straight back to its lists; otherwise it waits in the queue for
    // its start step.
    if (running && state.started) List(component);
    if (running && !state.started && component.type_->steps != 0) pendingStarts_.emplace_back(&component);
    Call(component, running ? &Component::OnEnable : &Component::OnDisable);
}

Ref<Object> World::NewObject(std::string name) { return open_.front().root->AddChild(std::move(name)); }

// Announces the whole subtree before `CopyTree` makes the first copy, so links may point to parts
// that are copied later.
void World::Announce(const Object& original, CopyScope& scope) {
    scope.Announce(original);
    for (const auto& component : original.components_) scope.Announce(*component);
    for (const auto& child : original.children_) Announce(*child, scope);
}

std::unique_ptr<Object> World::CopyTree(const Object& original) {
    std::unique_ptr<Object> copy(new Object(original));
    for (const auto& component : original.components_) {
        copy->Hold(std::unique_ptr<Component>(component->type_->copy(*component)));
    }
    for (const auto& child : original.children_) copy->Adopt(CopyTree(*child));
    return copy;
}

Ref<Object> World::Copy(const Object& original, Ref<Object> parent, const std::function<void(Object&)>& place) {
    std::unique_ptr<Object> tree;
    {
        // The scope ends before the copy joins the tree, so it does not cover the placing function
        // or the creation steps.
        CopyScope scope;
        Announce(original, scope);
        tree = CopyTree(original);
    }
    // Joined to its parent first, placed next and activated last: the placement needs the
    // ancestors, and the steps must see the final placement.
    Object& copy = (parent ? *parent : *open_.front().root).Adopt(std::move(tree));
    if (place) place(copy);
    RefreshActive(copy);
    return &copy;
}

void World::Destroy(Ref<Entity> target, float delay) {
    if (target) doomed_.push_back({target, Time::Now() + delay});
}

// Runs the closing steps but deletes nothing. Disabling comes first, so `OnDisable` precedes
// `OnDestroy` if the component was running.
void World::Close(Component& component) {
    component.enabled_ = false;
    // A component that was never created gets no closing steps. Going on would let `Refresh`
    // create it on an active owner just to end it.
    if (!component.state_.value.created) return;
    Refresh(component);
    Call(component, &Component::OnDestroy);
}

void World::DestroyNow(Object& object) {
    // The subtree is deactivated as a whole before the first `OnDestroy` runs.
    object.SetActive(false);
    for (Component* component : object.Collect(TypeFilter::Of<Component>(), Object::Reach::Children, Search::All)) {
        Close(*component);
    }
    // The returned pointer is dropped, which deletes the object with its subtree.
    object.Release();
}

void World::DestroyNow(Component& component) {
    Close(component);
    std::erase_if(component.state_.value.owner->components_,
                  [&](const auto& held) { return held.get() == &component; });
}

// Looks at the list afresh each time round, so children added by closing steps are destroyed too.
// The root itself stays.
void World::DestroyChildren(Object& root) {
    while (!root.children_.empty()) DestroyNow(*root.children_.back());
}

void World::DestroyDue() {
    // A closing step may doom further objects; those go in the same pass.
    const double now = Time::Now() + 1e-6;
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        if (doomed_[i].time > now) continue;
        // A copy, for a closing step may call `Destroy` and move the elements of `doomed_`. The
        // link is empty if the target went earlier, as when it was doomed twice or its parent was
        // destroyed before it.
        const Ref<Entity> target = doomed_[i].target;
        if (const auto object = target.As<Object>()) DestroyNow(*object);
        if (const auto component = target.As<Component>()) DestroyNow(*component);
    }
    std::erase_if(doomed_, [now](const Doomed& doomed) { return !doomed.target || doomed.time <= now; });
}

void World::EndFrame() {
    DestroyDue();
    if (changes_.empty()) return;
    // The list is taken out first: changes requested while these are applied wait for the end of
    // the next frame.
    for (const auto& [change, index] : std::exchange(changes_, {})) Apply(change, index);
    // Objects doomed without delay while the scenes changed still go in this frame.
    DestroyDue();
}

void World::Clear() {
    for (const OpenScene& scene : open_) DestroyChildren(*scene.root);
    DestroyChildren(*keptRoot_);
    DestroyChildren(*templateRoot_);
}

// `Apply` empties the roots in `open_`, and the kept root is not among them.
void World::KeepAcrossScenes(Object& object) { object.SetParent(keptRoot_.get()); }

std::vector<Ref<Object>> World::RootObjects() const {
    std::vector<Ref<Object>> objects = keptRoot_->Children();
    for (const OpenScene& scene : open_) {
        for (const auto& child : scene.root->children_) objects.emplace_back(child.get());
    }
    return objects;
}

// Each list holds one concrete type in order of age, so its first active component is the oldest
// of that type. If two lists offer serials 4 and 2, the one with 2 is returned.
Component* World::FindFirst(TypeFilter& filter) {
    Component* oldest = nullptr;
    for (const auto& sameType : byType_) {
        for (const Ref<Component>& link : sameType) {
            if (!link) continue;
            Component& component = *link;
            // The whole list has the same type, so one refusal settles it.
            if (!filter.Accepts(*component.type_, component)) break;
            if (!component.state_.value.owner->active_) continue;
            if (!oldest || component.state_.value.serial < oldest->state_.value.serial) oldest = &component;
            break;
        }
    }
    return oldest;
}

std::vector<Component*> World::FindAll(TypeFilter& filter, Search search) {
    std::vector<Component*> found;
    // Walks the trees, because `byType_` has no components that were never created, such as those
    // of templates.
    if (search == Search::All) {
        keptRoot_->Collect(filter, Object::Reach::Children, search, found);
        for (const OpenScene& scene : open_) scene.root->Collect(filter, Object::Reach::Children, search, found);
        templateRoot_->Collect(filter, Object::Reach::Children, search, found);
        return found;
    }
    for (const auto& sameType : byType_) {
        for (const Ref<Component>& component : sameType) {
            if (!component) continue;
            if (!filter.Accepts(*component->type_, *component)) break;
            if (component->state_.value.owner->active_) found.push_back(&*component);
        }
    }
    // Each list is in order by itself, but several types may match, so the lists are merged by
    // age.
    std::ranges::sort(found, {}, [](const Component* component) { return component->state_.value.serial; });
    return found;
}

void World::RegisterTemplate(std::string path, std::function<void(Ref<Object>)> build) {
    templates_[std::move(path)] = {std::move(build)};
}

Ref<Object> World::LoadTemplate(std::string_view path) {
    const auto found = templates_.find(path);
    if (found == templates_.end()) return {};
    TemplateEntry& entry = found->second;
    if (!entry.root) {
        // "UI/Button" gives "Button". Without a slash `rfind` returns `npos`, and adding 1 wraps
        // to 0, so the whole path is the name. The root is stored before the build, so a builder
        // that loads its own path gets this root instead of recursing.
        entry.root = templateRoot_->AddChild(std::string(path.substr(path.rfind('/') + 1)));
        try {
            entry.build(entry.root);
        } catch (...) {
            // Removes the half-built root, so that the next load builds it again.
            entry.root->Release();
            throw;
        }
    }
    return entry.root;
}

std::vector<Ref<Object>> World::LoadTemplates(std::string_view folder) {
    // With the slash, folder "UI" takes in "UI/Button" but not "UIKit/Button".
    const std::string prefix = Concat(folder, '/');
    std::vector<Ref<Object>> loaded;
    for (const auto& [path, entry] : templates_) {
        if (path.starts_with(prefix)) loaded.push_back(LoadTemplate(path));
    }
    return loaded;
}

void World::RegisterScene(std::string name, std::function<void(SceneBuilder&)> build) {
    scenes_.push_back({std::move(name), std::move(build)});
}

// Of two scenes with the same name, the one registered first is found.
int World::SceneIndex(std::string_view name) const {
    const auto found = std::ranges::find(scenes_, name, &SceneEntry::name);
    if (found == scenes_.end()) throw std::out_of_range(Concat("there is no scene \"", name, '"'));
    return static_cast<int>(found - scenes_.begin());
}

void World::RequestChange(Change change, int index) {
    // Checked at the request, so the caller gets the exception and `Open` can index `scenes_`
    // directly.
    if (index < 0 || index >= std::ssize(scenes_)) throw std::out_of_range(Concat("there is no scene ", index));
    changes_.emplace_back(change, index);
}

bool World::IsOpen(int index) const { return std::ranges::find(open_, index, &OpenScene::index) != open_.end(); }

void World::Apply(Change change, int index) {
    const auto leaves = [&](const OpenScene& scene) {
        return change == Change::Replace || (change == Change::Remove && scene.index == index);
    };
    for (const OpenScene& scene : open_) {
        if (leaves(scene)) DestroyChildren(*scene.root);
    }
    // Again, for a closing step may have left something new in the first scene.
    if (leaves(open_.front())) DestroyChildren(*open_.front().root);
    // The roots go only now that they are empty, so closing steps still ran inside a scene.
    std::erase_if(open_, leaves);

    // After a replacement nothing is open, so a scene can be loaded over itself; adding a scene
    // that is open does nothing.
    if (change != Change::Remove && !IsOpen(index)) Open(index);
    if (open_.empty()) open_.push_back({kNoScene, NewRoot(true)});
}

void World::Open(int index) {
    // The root stays inactive while the builder runs, which holds back all steps.
    Object& root = *open_.emplace_back(OpenScene{index, NewRoot(false)}).root;
    SceneBuilder builder(&root);
    Guarded([&] { scenes_[index].build(builder); });

    // The flag is set directly, not through `RefreshActive`, since that would run the steps in
    // hierarchy order without regard to rank.
    root.activeSelf_ = true;
    std::vector<Ref<Component>> components;
    Propagate(root, components);
    // Stable, so equal ranks keep hierarchy order: A, B, C with ranks 0, -5, 0 become B, A, C. For
    // a component ranked twice, the first rank counts.
    std::ranges::stable_sort(components, {}, [&](const Ref<Component>& component) {
        for (const auto& [ranked, rank] : builder.ranks_) {
            if (ranked == component) return rank;
        }
        return 0;
    });
    for (const Ref<Component>& component : components) Refresh(*component);
    // Start steps wait until every component in the list has been created and enabled.
    RunPendingStarts();
}

}  // namespace engine
