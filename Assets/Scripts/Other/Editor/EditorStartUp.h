#pragma once

namespace IO {

/// Tends the project in the current folder when the game starts in the editor: makes the folder "Build", makes
/// ".gitignore" from the data folder's "gitignore" unless it exists, shows the editor's meta files in
/// "ProjectSettings/EditorSettings.asset", then runs the rigid-body, mirror and enumeration generators and writes
/// what they changed. A step that finds its work done changes nothing. A file error throws and ends the steps there.
void EditorStartUp();

}  // namespace IO
