/*
 * Feeds IO::ExtensionEnum a small enumeration header and checks the Is... functions it generates.
 * The output is read from the Generation before it is committed; a second Generation over the same
 * folder then shows that unchanged input gives no log line and no stale file.
 */
#include "Other/Editor/EnumSources.h"

#include <gmock/gmock.h>

#include "Other/Editor/Generation.h"
#include "Tests/Support/ProjectFolder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using EnumSourcesTest = tests::ProjectFolder;

TEST_F(EnumSourcesTest, EveryMemberOfAOneLineEnumerationGetsATestAndValuesAreNoMembers) {
    Put("Assets/Scripts/Main/Enum.h", R"(// clang-format off
enum class Vib { Success, Warning };
  enum class Side : int { Left = 1, Right = 2 };
enum class Tall { First,
    Second };
// clang-format on
)");
    Generation generation(folder);
    IO::ExtensionEnum(generation);
    EXPECT_THAT(generation.LogLines(), ElementsAre("ExtensionEnum"));
    const std::string text = generation.Read("Assets/Scripts/Other/Extentions/ExtensionEnum.h");
    EXPECT_THAT(text, HasSubstr("/// Vib нь Warning байна уу шалгана\ninline bool IsWarning(Vib a) {\n"
                                "    return a == Vib::Warning;\n}\n\n"));
    EXPECT_THAT(text, HasSubstr("inline bool IsRight(Side a)"));
    EXPECT_THAT(text, HasSubstr("inline bool IsFirst(Tall a)"));
    // Each name would come from one misreading: Is1 and Is2 from the values, IsSecond from a
    // member on a continuation line, IsInt from the underlying type, IsVib from the enumeration's
    // own name.
    for (const char* missing : {"Is1", "Is2", "IsSecond", "IsInt", "IsVib"}) EXPECT_THAT(text, Not(HasSubstr(missing)));
    generation.Commit();

    Generation again(folder);
    IO::ExtensionEnum(again);
    EXPECT_THAT(again.LogLines(), IsEmpty());
    EXPECT_THAT(again.Stale(), IsEmpty());
}

}  // namespace
