#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Main/Enum.h"
#include "Main/screens/SkinData.h"
#include "Other/Tools/Singleton.h"

class ShopItem;
class ShopUI;

/// The hats and costumes: which are unlocked and worn, stored under `UnlockedHatSkins`, `UnlockedCostumeSkins`,
/// `SelectedHatSkin` and `SelectedCostumeSkin`, and the two shop drawers that sell them.
///
/// An unlock list is the unlocked ids as decimal integers joined by "," in the order they were unlocked; the empty
/// text is none. Catalogue skins are shared with the tiles, so marking one unlocked shows on its tile at its next
/// refresh.
class SkinManager : public Singleton<SkinManager> {
public:
    Ref<ShopUI> hatUI;
    Ref<ShopUI> costumeUI;
    /// Either may be empty: that kind then has no shop and dresses nothing.
    std::shared_ptr<SkinScriptableObject> hatData;
    std::shared_ptr<SkinScriptableObject> costumeData;
    std::vector<std::shared_ptr<SkinData>> hatSkins;
    std::vector<std::shared_ptr<SkinData>> costumeSkins;
    std::vector<int> unlockedHats;
    std::vector<int> unlockedCostumes;

    /// Reads the stored unlocks, so that an unlock arriving before the start step keeps the earlier ones.
    void OnCreate() override;
    /// Builds both drawers and dresses the player. A stored selection that names no skin of the catalogue is taken,
    /// and stored, as skin 0.
    void OnStart() override;

    /// Every tile of the costume drawer, then of the hat drawer.
    void RefreshShopsUI();
    /// Stores the selection, dresses the player and refreshes that kind's drawer.
    void SaveSelectedSkin(SkinType type, int id);
    /// Appends a new id to the stored list, marks the skin unlocked and refreshes that kind's drawer.
    void SaveUnlockedSkin(SkinType type, int id);
    /// The reward of a skin video: unlocks the skin and selects it through its tile. Without a tile, for one
    /// that has gone since the video began, the skin is selected directly.
    void OnPurchaseByRVSuccessful(SkinType type, int id, Ref<ShopItem> shopItem);

    /// The ids of a stored list. A part that is not a whole decimal number is skipped, so one damaged entry loses
    /// only itself.
    static std::vector<int> ReadIds(std::string_view text);
    static std::string JoinIds(const std::vector<int>& ids);

private:
    std::vector<std::shared_ptr<SkinData>>& Skins(SkinType type) {
        return type == SkinType::Hat ? hatSkins : costumeSkins;
    }
    std::vector<int>& Unlocked(SkinType type) { return type == SkinType::Hat ? unlockedHats : unlockedCostumes; }
    Ref<ShopUI> Drawer(SkinType type) const { return type == SkinType::Hat ? hatUI : costumeUI; }
    bool InCatalogue(SkinType type, int id);
    /// The stored selection of the kind, made 0 when it names no skin of the catalogue.
    int Selection(SkinType type);
    void Dress(SkinType type, int id);
};
