#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Graphics/Texture.h"

/// One hat or costume of the shop.
struct SkinData {
    /// The skin's number within its kind: what is stored for unlocks and the selection, and the index of the hat
    /// among the player's hats or of the costume among its body materials.
    int id = 0;
    /// Shown on the tile once the skin is unlocked.
    std::string name;
    /// Kept with the catalogue; the tiles follow the catalogue's order, not this.
    int viewOrderId = 0;
    /// The tile's picture.
    engine::Sprite sprite;
    /// In coins.
    int price = 0;
    /// Unlocked by a rewarded video instead of coins.
    bool isPurchasableByRV = false;
    /// Set from the stored unlocks when the shop starts.
    bool isUnlocked = false;
};

/// The catalogue of one kind of skin, in the order of its tiles.
struct SkinScriptableObject {
    std::vector<std::shared_ptr<SkinData>> items;
};
