#pragma once

#include <vector>

#include "Other/Tools/MB.h"

/// Lines both sides of the road with buildings from the resource folder "Shop", before the first frame.
class ForwardHouseSpawner : public MB {
public:
    float roadWidth = 30;
    /// Road already lined on each side.
    float leftLen = 0;
    float rightLen = 0;
    /// Where lining starts.
    float startZ = 0;
    /// Filled when the component is created.
    std::vector<Ref<engine::Object>> buildings;

    void OnCreate() override;
    void OnStart() override;

    /// The object's world scale times its box collider's size.
    engine::Vector3 GetSize(Ref<engine::Object> go);
};
