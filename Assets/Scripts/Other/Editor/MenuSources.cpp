/*
 * Generates the header of the object-creation menu from the template files under the interface
 * folder. A template's path yields its operation's name, its menu path and the name passed on, and
 * both texts grow in the same loop, so each entry points at an operation that is written with it.
 * Folders are listed straight from the disk; the `Generation` only supplies the project folder and
 * takes the result.
 */
#include "Other/Editor/MenuSources.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "Other/Editor/Generation.h"
#include "Other/Tools/ExtensionString.h"
#include "Other/Tools/IO.h"

namespace IO {
namespace {

constexpr std::string_view kTemplates = "Assets/Resources/UI";
constexpr std::string_view kOutput = "Assets/Scripts/Other/Editor/EditorMenuItem.h";
constexpr std::string_view kExtension = ".object";

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
        if (text == name) return true;
    }
    return false;
}

std::string Without(std::string text, std::string_view part) {
    // Searching goes on from the cut, so a repeated part goes too: "HudHudTop" without "Hud" is
    // "Top". An empty part would be found again and again without shortening the text, so it is
    // ruled out first.
    for (std::size_t at = text.find(part); !part.empty() && at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
    return text;
}

}  // namespace

void EditorMenuItem(Generation& generation) {
    std::string operations;
    std::string entries;
    const std::string root = (generation.Project() / kTemplates).generic_string();
    const std::string exts[] = {std::string(kExtension)};
    for (const std::string& folder : IsDirExists(root) ? GetDirs(root) : std::vector<std::string>()) {
        for (const std::string& file : GetFiles(folder, exts)) {
            // The last "Resources/" counts, so a folder of that name above the project does not
            // matter. A path that ends in "Resources/UI/Shop/ShopItem.object" leaves
            // "UI/Shop/ShopItem" as the item.
            const std::string after = file.substr(file.rfind("Resources/") + std::string_view("Resources/").size());
            const std::string item = after.substr(0, after.size() - kExtension.size());
            const std::vector<std::string> parts = RgxSplit(item, "/");
            if (parts.size() < 3) continue;
            const std::string& group = parts[1];
            const std::string& name = parts.back();
            if (IsOneOf(name, {"Stage", "StageLevel"})) continue;
            // "ShopItem" in the group "Shop" is labelled "Item". A name equal to its group would
            // end up empty and keeps the group's name instead.
            const std::string label = name == group ? group : Without(name, group);
            const bool plain = IsOneOf(name, {"Hud", "GameSettings", "CanvasController", "Menu"});
            const std::string second = IsOneOf(group, {"Hud", "GameSettings", "UI"}) ? label : group;
            // The file name becomes a function name in one struct, so it has to be a valid
            // identifier and unique across all groups. "UI/Shop/ShopItem" gives `ShopItem`, which
            // calls `CreateTemplate("UI/Shop/ShopItem", "Shop")`, under the menu path
            // "UI/Shop/Item".
            operations += fmt::format("    static void {}() {{ {}(\"{}\", \"{}\"); }}\n", name,
                                      plain ? "Create" : "CreateTemplate", item, second);
            entries += fmt::format("        {{\"{}/{}/{}\", &{}}},\n", parts[0], group, label, name);
        }
    }
    generation.Write(
        kOutput,
        fmt::format("// clang-format off\n"
                    "// Written by the menu generator (IO::EditorMenuItem): change the templates under "
                    "Assets/Resources/UI, not this file.\n"
                    "#pragma once\n\n#include <string_view>\n\n"
                    "// The editor's own, which copy a template into the open scene.\n"
                    "void Create(std::string_view path, std::string_view name);\n"
                    "void CreateTemplate(std::string_view path, std::string_view name);\n\n"
                    "/// The object-creation menu's entries for the interface templates.\n"
                    "struct EditorMenuItem {{\n"
                    "    struct Entry {{\n        std::string_view menu;\n        void (*create)();\n    }};\n\n"
                    "{}\n    static constexpr Entry kEntries[] = {{\n{}    }};\n}};\n",
                    operations, entries));
}

}  // namespace IO
