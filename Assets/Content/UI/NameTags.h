#pragma once

#include <string_view>

#include "Engine/Scene/Object.h"

class HWP;
class HWPManager;

namespace content {

/// The characters' name tags: the scene's tag manager with its label style, each character's tag with its icon and
/// arrow, and the 3D name label that follows a character in the follow modes.
class NameTags {
public:
    /// Registers the following name label.
    static void Register();

    /// The tag manager on `object`, seeing from `viewer` (the main camera's object).
    static engine::Ref<HWPManager> Manager(engine::Ref<engine::Object> object, engine::Ref<engine::Object> viewer);
    /// A name tag on a character's object, its icon just above the head.
    static engine::Ref<HWP> Tag(engine::Ref<engine::Object> character);
};

}  // namespace content
