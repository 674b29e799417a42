/*
 * Tends the project folder in a fixed order: direct file changes first, then three generators that
 * share one `Generation`, whose results reach the disk in the final `Commit`.
 */
#include "Other/Editor/EditorStartUp.h"

#include <filesystem>
#include <string>

#include "Engine/Core/Log.h"
#include "Other/Editor/EnumSources.h"
#include "Other/Editor/Generation.h"
#include "Other/Editor/ShortcutSources.h"
#include "Other/Tools/A.h"
#include "Other/Tools/IO.h"

namespace IO {

void EditorStartUp() {
    A::SetGameViewScale();
    CheckCrtDir("Build");
    if (!IsFileExists(".gitignore")) CrtFile(".gitignore", ReadFile(GetDataPath() + "gitignore"));
    if (ReadFile(GetPsPath() + "EditorSettings.asset").find("Visible Meta Files") == std::string::npos) {
        SetMetaLine("ProjectSettings/EditorSettings.asset", "m_ExternalVersionControlSupport",
                    "m_ExternalVersionControlSupport: Visible Meta Files");
    }
    Generation generation(std::filesystem::current_path());
    // Has to come before `ExtensionGameObject`, which mirrors the text that this sets.
    ExtensionGameObjectRb(generation);
    ExtensionGameObject(generation);
    ExtensionEnum(generation);
    for (const std::string& line : generation.LogLines()) engine::Log::Info(line);
    generation.Commit();
}

}  // namespace IO
