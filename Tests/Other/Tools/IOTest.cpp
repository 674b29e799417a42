#include "Other/Tools/IO.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "Other/Tools/A.h"
#include "Tests/Support/ProjectFolder.h"

namespace {

using testing::ElementsAre;

class IOTest : public tests::ProjectFolder {
protected:
    IOTest() : previous(std::filesystem::current_path()) { std::filesystem::current_path(folder); }
    ~IOTest() override { std::filesystem::current_path(previous); }

    std::filesystem::path previous;
};

TEST_F(IOTest, MetaLinesAreReplacedWhereverTheNameIsFollowedByAColon) {
    Put("Sprite.meta", "spriteBorder: {x: 0}\n  spriteBorder: old\nspriteBorders\n");
    A::SetSprBorder("Sprite.meta", A::SprBorder(1, 2, 3.5f, 4));
    EXPECT_EQ(Text("Sprite.meta"),
              "spriteBorder: {x: 1, y: 4, z: 2, w: 3.5}\n  spriteBorder: {x: 1, y: 4, z: 2, w: 3.5}\nspriteBorders\n");
    EXPECT_EQ(A::SprBorder(1, 2, 3, 4), (engine::Vector4{1, 4, 2, 3}));
}

TEST_F(IOTest, MissingFilesReadEmptyAndAreCreatedByAReplacement) {
    EXPECT_EQ(IO::ReadFile("none.txt"), "");
    IO::FileReplaceStrings("none.txt", "x", "y");
    EXPECT_TRUE(IO::IsFileExists("none.txt"));
    EXPECT_EQ(IO::ReadFile("none.txt"), "");
    IO::CheckCrtDir("made");
    IO::CheckCrtDir("made");
    EXPECT_TRUE(IO::IsDirExists("made"));
    EXPECT_EQ(IO::GetPsPath(), IO::GetCurPath() + "ProjectSettings/");
    EXPECT_EQ(IO::GetDataPath(), "Scripts/Other/Data/") << "without an assets folder the path is relative";
}

TEST_F(IOTest, FilesAreListedByFolderOrByExtensionBelowIt) {
    for (const char* path : {"UI/b.object", "UI/Hud/a.object", "UI/Hud/a.txt", "UI/Menu/Deep/c.object"}) {
        Put(path, "");
    }
    EXPECT_THAT(IO::GetDirs("UI"), ElementsAre("UI/Hud", "UI/Menu"));
    EXPECT_THAT(IO::GetFiles("UI/Hud"), ElementsAre("UI/Hud/a.object", "UI/Hud/a.txt"));
    const std::string exts[] = {".object"};
    EXPECT_THAT(IO::GetFiles("UI", exts), ElementsAre("UI/Hud/a.object", "UI/Menu/Deep/c.object", "UI/b.object"));
}

}  // namespace
