/*
 * Passes the free functions for objects, templates and scenes on to the current `World`, which
 * holds all the state they work on. Destruction and scene changes are only queued by these calls
 * and happen when the world ends its frame. The search by name is the one piece of logic here: it
 * walks the tree from the top-level objects down.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Scene/World.h"

namespace engine {
namespace {

// An object is tested before its children, and its whole subtree before its next sibling. With
// top-level A holding an X, followed by a top-level X, a search for X returns the one under A.
Ref<Object> FindAmong(const std::vector<Ref<Object>>& objects, std::string_view name) {
    for (const Ref<Object>& object : objects) {
        // No descendant of an inactive object can be active, so the whole subtree is skipped.
        if (!object->IsActive()) continue;
        if (object->name == name) return object;
        if (Ref<Object> found = FindAmong(object->Children(), name)) return found;
    }
    return {};
}

}  // namespace

Ref<Object> NewObject(std::string name) { return World::Current().NewObject(std::move(name)); }

Ref<Object> Copy(Ref<Object> original, Ref<Object> parent) { return World::Current().Copy(*original, parent, {}); }

Ref<Object> Copy(Ref<Object> original, Vector3 position, Quaternion rotation, Ref<Object> parent) {
    // Called when the copy already hangs under its parent, so the world placement is worked out
    // against the final ancestors.
    return World::Current().Copy(*original, parent, [&](Object& copy) {
        copy.SetPosition(position);
        copy.SetRotation(rotation);
    });
}

void Destroy(Ref<Entity> target, float delay) { World::Current().Destroy(target, delay); }

void KeepAcrossScenes(Ref<Object> object) { World::Current().KeepAcrossScenes(*object); }

Ref<Object> FindObject(std::string_view name) { return FindAmong(RootObjects(), name); }

std::vector<Ref<Object>> RootObjects() { return World::Current().RootObjects(); }

Component* detail::FindFirst(TypeFilter& filter) { return World::Current().FindFirst(filter); }

std::vector<Component*> detail::FindAll(TypeFilter& filter, Search search) {
    return World::Current().FindAll(filter, search);
}

void Templates::Register(std::string path, std::function<void(Ref<Object>)> build) {
    World::Current().RegisterTemplate(std::move(path), std::move(build));
}

Ref<Object> Templates::Load(std::string_view path) { return World::Current().LoadTemplate(path); }

std::vector<Ref<Object>> Templates::LoadAll(std::string_view folder) { return World::Current().LoadTemplates(folder); }

void Scenes::Register(std::string name, std::function<void(SceneBuilder&)> build) {
    World::Current().RegisterScene(std::move(name), std::move(build));
}

void Scenes::Load(std::string_view name) { Load(World::Current().SceneIndex(name)); }

void Scenes::Load(int index) { World::Current().RequestChange(World::Change::Replace, index); }

void Scenes::LoadAdditive(int index) { World::Current().RequestChange(World::Change::Add, index); }

void Scenes::Unload(int index) { World::Current().RequestChange(World::Change::Remove, index); }

bool Scenes::IsOpen(int index) { return World::Current().IsOpen(index); }

}  // namespace engine
