/*
 * Finds the object that a path leads to from a given root, by names or by child indices, and gives
 * the path as text.
 */
#include "Engine/Animation/ChildPath.h"

#include "Engine/Core/Strings.h"
#include "Engine/Scene/Object.h"

namespace engine {

ChildPath::ChildPath(std::string names) : names_(std::move(names)) {}

Ref<Object> ChildPath::Resolve(Object& root) const {
    if (!byIndex_) return names_.empty() ? Ref<Object>(&root) : root.FindChild(names_);
    Object* object = &root;
    // Indices 2, 0 lead to the first child of the root's third child; an empty list yields the
    // root.
    for (int index : indices_) {
        if (index < 0 || index >= object->ChildCount()) return {};
        object = &*object->ChildAt(index);
    }
    return object;
}

std::string ChildPath::ToText() const {
    if (!byIndex_) return names_;
    std::string text;
    // Qualified because the member `ToText` hides the free function.
    for (int index : indices_) text += (text.empty() ? "" : "/") + engine::ToText(index);
    return text;
}

}  // namespace engine
