/*
 * Keeps the stored id lists, the unlocked flags on the shared catalogue entries and the shop tiles
 * in step. Storage is parsed on creation; the start step carries it over to the catalogue, builds
 * the drawers from that and dresses the player. Later changes write storage first and refresh the
 * drawer last, because the tiles show what is stored.
 */
#include "Main/screens/SkinManager.h"

#include <algorithm>
#include <charconv>

#include "Main/game/Player.h"
#include "Main/screens/ShopItem.h"
#include "Main/screens/ShopUI.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Tools/ExtensionTypeCast.h"

namespace {

Data UnlockKey(SkinType type) { return type == SkinType::Hat ? Data::UnlockedHatSkins : Data::UnlockedCostumeSkins; }
Data SelectionKey(SkinType type) { return type == SkinType::Hat ? Data::SelectedHatSkin : Data::SelectedCostumeSkin; }

}  // namespace

void SkinManager::OnCreate() {
    unlockedCostumes = ReadIds(Str(Data::UnlockedCostumeSkins));
    unlockedHats = ReadIds(Str(Data::UnlockedHatSkins));
}

void SkinManager::OnStart() {
    if (costumeData) costumeSkins.insert(costumeSkins.end(), costumeData->items.begin(), costumeData->items.end());
    if (hatData) hatSkins.insert(hatSkins.end(), hatData->items.begin(), hatData->items.end());
    for (SkinType type : {SkinType::Costume, SkinType::Hat}) {
        // The flag is overwritten for each skin, found or not, so whatever the catalogue held
        // before gives way to the stored list.
        for (const std::shared_ptr<SkinData>& skin : Skins(type))
            skin->isUnlocked = std::ranges::find(Unlocked(type), skin->id) != Unlocked(type).end();
    }
    // Before the tiles read it.
    const int hat = Selection(SkinType::Hat);
    const int costume = Selection(SkinType::Costume);
    for (SkinType type : {SkinType::Costume, SkinType::Hat}) {
        if (const Ref<ShopUI> drawer = Drawer(type)) {
            // Switched on before `Init`, which checks whether the drawer is active to decide when
            // its scroll bar is set.
            Active(drawer->Owner(), true);
            drawer->Init(Skins(type), type);
        }
    }
    Dress(SkinType::Hat, hat);
    Dress(SkinType::Costume, costume);
}

void SkinManager::RefreshShopsUI() {
    if (costumeUI) costumeUI->Refresh();
    if (hatUI) hatUI->Refresh();
}

void SkinManager::SaveSelectedSkin(SkinType type, int id) {
    // Must precede the refresh, as the tiles compare themselves with the stored selection.
    Set(SelectionKey(type), id);
    Dress(type, id);
    if (const Ref<ShopUI> drawer = Drawer(type)) drawer->Refresh();
}

void SkinManager::SaveUnlockedSkin(SkinType type, int id) {
    std::vector<int>& unlocked = Unlocked(type);
    // An id already in the list is neither appended nor stored again, so a repeated unlock leaves
    // no duplicate. With 0 and 3 unlocked, a new 5 stores "0,3,5".
    if (std::ranges::find(unlocked, id) == unlocked.end()) {
        unlocked.push_back(id);
        Set(UnlockKey(type), JoinIds(unlocked));
    }
    for (const std::shared_ptr<SkinData>& skin : Skins(type)) {
        if (skin->id == id) skin->isUnlocked = true;
    }
    if (const Ref<ShopUI> drawer = Drawer(type)) drawer->Refresh();
}

void SkinManager::OnPurchaseByRVSuccessful(SkinType type, int id, Ref<ShopItem> shopItem) {
    // Unlocking comes first, so the skin is already marked and stored when it gets selected.
    SaveUnlockedSkin(type, id);
    if (shopItem)
        shopItem->Select();
    else
        SaveSelectedSkin(type, id);
}

std::vector<int> SkinManager::ReadIds(std::string_view text) {
    std::vector<int> ids;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        int id = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
        // The number must fill the whole part: "3,x,,7a,12" gives 3 and 12. A value too large for
        // an int sets the error and is skipped too.
        if (error == std::errc{} && end == part.data() + part.size() && !part.empty()) ids.push_back(id);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return ids;
}

std::string SkinManager::JoinIds(const std::vector<int>& ids) {
    std::string text;
    for (const int id : ids) {
        if (!text.empty()) text += ',';
        text += std::to_string(id);
    }
    return text;
}

bool SkinManager::InCatalogue(SkinType type, int id) {
    return std::ranges::any_of(Skins(type), [id](const std::shared_ptr<SkinData>& skin) { return skin->id == id; });
}

int SkinManager::Selection(SkinType type) {
    const int id = I(SelectionKey(type));
    // When the catalogue has no skin 0 either, as when it is empty, the id is returned as it is
    // and storage is left untouched.
    if (InCatalogue(type, id) || !InCatalogue(type, 0)) return id;
    Set(SelectionKey(type), 0);
    return 0;
}

void SkinManager::Dress(SkinType type, int id) {
    const Ref<Player> player = A::Player();
    // The id serves as an index among the player's hats or materials, so one outside the catalogue
    // must not reach the player.
    if (!player || !InCatalogue(type, id)) return;
    if (type == SkinType::Hat)
        player->ChangeHat(id);
    else
        player->ChangeCostume(id);
}
