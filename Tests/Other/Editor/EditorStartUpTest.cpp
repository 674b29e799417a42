/*
 * Runs IO::EditorStartUp inside a temporary project and checks what it creates, what it edits and
 * what it leaves alone. The fixture supplies the inputs and makes that project the current folder,
 * since the start-up takes no path and works on relative ones. Each test then puts a settings file
 * in place, starts up and reads the results back.
 */
#include "Other/Editor/EditorStartUp.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "Tests/Support/ProjectFolder.h"

namespace {

using testing::HasSubstr;

const std::string kSettings = "ProjectSettings/EditorSettings.asset";

// Starts the editor's tending in a small project of its own, as the current folder.
class EditorStartUpTest : public tests::ProjectFolder {
protected:
    // The old folder has to be saved before the body below changes it. The current folder belongs
    // to the whole process, so the destructor must put it back for later tests.
    EditorStartUpTest() : previous(std::filesystem::current_path()) {
        for (const char* file : {"ExtensionGameObject.h", "ExtensionGameObjectTf.h", "ExtensionRigidbody.h"}) {
            CopyFrom(PROJECT_FOLDER, std::string("Assets/Scripts/Other/Extentions/") + file);
        }
        CopyFrom(PROJECT_FOLDER, "Assets/Scripts/Main/Enum.h");
        Put("Assets/Scripts/Other/Data/gitignore", "/Build/\n");
        std::filesystem::current_path(folder);
    }
    ~EditorStartUpTest() override { std::filesystem::current_path(previous); }

    std::filesystem::path previous;
};

TEST_F(EditorStartUpTest, MakesWhatIsMissingAndThenChangesNothing) {
    Put(kSettings, "a: 1\nm_ExternalVersionControlSupport: Hidden Meta Files\nb: 2\n");
    IO::EditorStartUp();
    EXPECT_TRUE(std::filesystem::is_directory("Build"));
    EXPECT_EQ(Text(".gitignore"), "/Build/\n");
    EXPECT_EQ(Text(kSettings), "a: 1\nm_ExternalVersionControlSupport: Visible Meta Files\nb: 2\n");
    EXPECT_THAT(Text("Assets/Scripts/Other/Extentions/ExtensionComponent.h"), HasSubstr("RbNoG(const C& a)"));
    EXPECT_THAT(Text("Assets/Scripts/Other/Extentions/ExtensionEnum.h"), HasSubstr("IsHat(SkinType a)"));

    // Equal text could also come from a rewrite, so the time stamp is what shows that the file was
    // not touched.
    const auto stamp = std::filesystem::last_write_time("Assets/Scripts/Other/Extentions/ExtensionComponent.h");
    Put(".gitignore", "kept\n");
    IO::EditorStartUp();
    EXPECT_EQ(Text(".gitignore"), "kept\n");
    EXPECT_EQ(std::filesystem::last_write_time("Assets/Scripts/Other/Extentions/ExtensionComponent.h"), stamp);
}

TEST_F(EditorStartUpTest, LeavesSettingsAloneThatShowMetaFilesAnywhere) {
    // The phrase stands only in a comment line here, yet finding it anywhere is enough to leave
    // the Hidden setting as it is.
    const std::string settings = "# Visible Meta Files\nm_ExternalVersionControlSupport: Hidden\n";
    Put(kSettings, settings);
    IO::EditorStartUp();
    EXPECT_EQ(Text(kSettings), settings);
    EXPECT_EQ(Text(".gitignore"), "/Build/\n");
}

}  // namespace
