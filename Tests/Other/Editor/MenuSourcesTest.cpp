/*
 * Generates the editor menu from a fixed sample project and checks the entries in the resulting
 * text. Nothing is committed, so the sample folder stays as it is.
 */
#include "Other/Editor/MenuSources.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "Other/Editor/Generation.h"

namespace {

using testing::HasSubstr;
using testing::Not;

TEST(MenuSources, EveryInterfaceTemplateButTheStagesGetsAnEntryLabelledWithoutItsFolder) {
    Generation generation(std::filesystem::path(PROJECT_FOLDER) / "Tests/Other/Editor/MenuProject");
    IO::EditorMenuItem(generation);
    const std::string text = generation.Read("Assets/Scripts/Other/Editor/EditorMenuItem.h");
    // Functions keep the full template name, as it has to be unique within the class.
    EXPECT_THAT(text,
                HasSubstr("    static void CoinHud() { CreateTemplate(\"UI/Hud/CoinHud\", \"Coin\"); }\n"
                          "    static void Hud() { Create(\"UI/Hud/Hud\", \"Hud\"); }\n"
                          "    static void Menu() { Create(\"UI/Menu/Menu\", \"Menu\"); }\n"
                          "    static void Shop() { CreateTemplate(\"UI/Shop/Shop\", \"Shop\"); }\n"
                          "    static void ShopButton() { CreateTemplate(\"UI/Shop/ShopButton\", \"Shop\"); }\n"));
    // The menu path drops the folder's name from the template's: CoinHud in Hud becomes Coin, and
    // ShopButton in Shop becomes Button.
    EXPECT_THAT(text, HasSubstr("{\"UI/Hud/Coin\", &CoinHud},\n"));
    EXPECT_THAT(text, HasSubstr("{\"UI/Shop/Button\", &ShopButton},\n"));
    EXPECT_THAT(text, Not(HasSubstr("Stage")));
    EXPECT_THAT(text, Not(HasSubstr("notes")));
}

}  // namespace
