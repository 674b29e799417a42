#pragma once

#include "Content/Houses/HouseModels.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Scene/Object.h"

namespace tests {

/// Lays a house out of its model's templates the way a house assembles itself, with every slot shown, so that the
/// finished house can be measured and looked at.
engine::Ref<engine::Object> FinishedHouse(const content::HouseModels::Design& design, int floors,
                                          engine::Vector3 position, bool brickKind);

struct Extent {
    engine::Bounds bounds;
    int triangles = 0;
};

/// What is drawn below `root`; `Search::All` takes hidden slots too.
Extent Measure(engine::Ref<engine::Object> root, engine::Search search = engine::Search::Active);

}  // namespace tests
