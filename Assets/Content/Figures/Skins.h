#pragma once

#include <memory>
#include <vector>

#include "Engine/Graphics/Material.h"
#include "Engine/Scene/Object.h"
#include "Main/screens/SkinData.h"

namespace content {

/// The player's hats and costumes, and the shop's catalogues of them. A skin's id is its place in these lists: the
/// hat at child `id` of the hat holder, the costume at body material `id`. Each tile shows a front view drawn from
/// the same parts that dress the player.
class Skins {
public:
    static constexpr int kHats = 8;
    static constexpr int kCostumes = 8;

    /// One child of `holder`, the top of the head, per hat in id order; all hidden but hat 0.
    static void Hats(engine::Ref<engine::Object> holder);
    /// One body material per costume, in id order; made once and shared.
    static const std::vector<engine::MaterialPtr>& CostumeMaterials();
    /// New catalogues on each call, since the shop marks their skins unlocked as it runs.
    static std::shared_ptr<SkinScriptableObject> HatCatalogue();
    static std::shared_ptr<SkinScriptableObject> CostumeCatalogue();
};

}  // namespace content
