#pragma once

#include <string>
#include <string_view>

class Generation;

// The generators of the scene-object shortcuts that nobody writes by hand, in the order that they depend on each
// other. The shortcuts of a source are the lines of its block: from the line that is its marker to "// clang-format on"
// or the end. There a line at the left margin that holds "(" declares one shortcut, whose first parameter is its target
// `a`;
// "///" and "// " comment lines are copied, and every other line is left out.
namespace IO {

/// The block marker of the three parts of the scene-object shortcuts.
inline constexpr std::string_view kObjectMarker = "// Shortcuts on a scene object";
/// The block marker of the rigid-body presets.
inline constexpr std::string_view kBodyMarker = "// Presets of a rigid body";

/// Sets "ExtensionGameObjectTf.h" and ".cpp": the 90 transform accessors of a scene object. Always logs.
void ExtensionGameObjectTf(Generation& generation);
/// Sets "ExtensionGameObjectRb.h" from "ExtensionRigidbody.h": the accessor `Rb` and, for every preset, "Rb" + its
/// name on a scene object. When that changes the file, it logs and keeps the file's old text as the cache copy.
void ExtensionGameObjectRb(Generation& generation);
/// Sets "ExtensionComponent.h", "ExtensionCollision.h" and "ExtensionCollision2D.h": every shortcut of the three parts
/// of "ExtensionGameObject" again, on a component, a contact and a flat contact, each acting on the holder's object.
/// When the joined text of the parts differs from its cache copy, it logs and keeps the new one.
void ExtensionGameObject(Generation& generation);

}  // namespace IO
