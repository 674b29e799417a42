/*
 * Sorts the owner's children by height, cuts the sorted run into layers, orders each layer by
 * angle and copies the children one by one in that order.
 */
#include "Main/game/HouseSorting.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scene.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Extentions/ExtensionGameObjectTf.h"

using engine::Object;

void HouseSorting::OnStart() {
    pairs.clear();
    for (const Ref<Object>& child : Childs(Owner())) pairs.emplace_back(child, Tlp(child).y);
    std::ranges::stable_sort(pairs, {}, &std::pair<Ref<Object>, float>::second);

    const auto angleOf = [&](const Ref<Object>& child) {
        const engine::Vector3 local = Tlp(child);
        return getAngle({0, 0}, {local.x, local.z});
    };

    // Layers of children within 0.1 of the height that opened them, each ordered by falling angle.
    std::vector<Ref<Object>> order;
    std::vector<Ref<Object>> layer;
    float layerHeight = -100000;
    for (const auto& [child, height] : pairs) {
        // Height is compared with the child that opened the layer, not with the previous one: 0,
        // 0.08 and 0.16 give the layers {0, 0.08} and {0.16}. The far-off starting height makes
        // the first child open a layer.
        if (std::fabs(height - layerHeight) > 0.1f) {
            order.insert(order.end(), layer.begin(), layer.end());
            layer.clear();
            layerHeight = height;
        }
        const double angle = angleOf(child);
        // Inserting before the first strictly smaller angle leaves children of equal angle in
        // height order.
        const auto before =
            std::ranges::find_if(layer, [&](const Ref<Object>& other) { return angleOf(other) < angle; });
        layer.insert(before, child);
    }
    // No later height flushes the last layer, so it is added here.
    order.insert(order.end(), layer.begin(), layer.end());

    for (const Ref<Object>& child : order) {
        engine::Log::Info(child->name, " angle: ", angleOf(child));
        engine::Copy(child, BuildTarget);
    }
}

double HouseSorting::getAngle(engine::Vector2 me, engine::Vector2 target) {
    return std::atan2(static_cast<double>(target.y) - me.y, static_cast<double>(target.x) - me.x) * 57.29577951308232;
}
