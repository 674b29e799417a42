#pragma once

#include "Engine/Scene/Object.h"

namespace content {

/// The demolition site of a plot that starts with an old building on it: one of three old buildings (picked when the
/// site starts), three bomb racks in front of it, a pile of dynamite to carry to them, and the button that blows the
/// building up once the racks are full.
///
/// The site's origin goes on the plot's origin. Its root holds the racks, the button, the pile, the floor the debris
/// lands on, and the selector, whose children are the buildings; each building's pieces are kinematic bodies on
/// `kDebrisLayer` until the blast sets them free.
class Demolition {
public:
    static constexpr const char* kSitePath = "Main/DemolitionSite";
    static constexpr const char* kDynamitePath = "Piece/Dynamite";
    /// Debris collides with debris and the site's floor only, so nothing that falls can push anyone about.
    static constexpr int kDebrisLayer = 9;
    static constexpr int kBombsPerRack = 3;
    /// Enough for every rack, and a few to spare.
    static constexpr int kDynamite = 12;

    /// The site, with the scripts that run it.
    static void Site(engine::Ref<engine::Object> root);
    /// A bundle of three sticks, tagged "Dynamite", with the trigger the player picks it up by.
    static void Dynamite(engine::Ref<engine::Object> root);

    /// Keeps debris to itself; once per scene, before play.
    static void SetUpLayers();
    static void Register();
};

}  // namespace content
