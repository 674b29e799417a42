#pragma once

class Generation;

namespace IO {

/// Sets "Assets/Scripts/Other/Editor/EditorMenuItem.h" from the object templates (".object" files) in the subfolders
/// of "Assets/Resources/UI": one entry of the editor's object-creation menu for each, with the operation that makes
/// a copy through the editor's `Create` or `CreateTemplate`. "Stage" and "StageLevel" get none. Run on request only:
/// nothing in the game builds the result.
void EditorMenuItem(Generation& generation);

}  // namespace IO
