#pragma once

#include <span>

#include "Other/Extentions/ExtensionGameObject.h"

/// The descendant of `a` at a named child-index path, such as `Child(machine, Machine::kGroup)`.
inline Ref<engine::Object> Child(Ref<engine::Object> a, std::span<const int> childs) { return detail::Walk(a, childs); }
