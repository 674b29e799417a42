#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Object.h"
#include "GameState.h"
#include "Main/Enum.h"
#include "Main/game/Level.h"
#include "Tests/Support/EngineTest.h"

class EnvSpawner;
class House;
class MachineManager;
class MachineSlot;
class Sell;

namespace tests {

/// A runtime whose game state starts, and is left, at its start values, with no A/B record in use.
class GameStateTest : public EngineTest {
protected:
    explicit GameStateTest(engine::Settings settings = {});
    ~GameStateTest() override;
};

/// A level list: one level for each entry, each house of it a single storey of the given type.
std::shared_ptr<LevelDataScriptableObject> Levels(const std::vector<std::vector<HouseType>>& levels);

/// A house laid out as the house template is: the model at 0; the build zone at 1, a trigger tagged "House" holding
/// its look (the rect, the arrow and the strip) and the counters, with two earlier counters that the house hides.
engine::Ref<House> AddHouse(engine::Ref<engine::Object> root);
/// `AddHouse` registered as the template `name`.
void RegisterHouse(const std::string& name);

/// How a house model tops its storeys: the roof group tagged `tag`, holding the roof at height `y`.
struct Roof {
    std::string tag;
    float y = 0;
    bool hidden = true;
};

/// The four templates of the house model folder `folder`: `ground` and `storey` fill the ground and storey sets, the
/// roof set holds `roof`, and the foundation is a floor with a collider.
void RegisterHouseModel(const std::string& folder, std::function<void(engine::Ref<engine::Object>)> ground,
                        std::function<void(engine::Ref<engine::Object>)> storey, const Roof& roof);

/// The surroundings that lay themselves out around the plot: the ground with its model and a material of its own,
/// the backdrop, four boundary sides, the four roads and three fences, one segment for every piece they copy and a
/// ground colour for each of the first four city-map levels.
engine::Ref<EnvSpawner> AddSurroundings();

/// A sell point as its template lays it out: the truck, the sell zone with its four marks, its trigger and the point
/// that sold pieces fly to, the recycle truck, and the counter.
engine::Ref<Sell> AddSellPoint(engine::Ref<engine::Object> root);

/// `count` hidden pads under the manager, each offering `machines`, with its price and name texts and one payment
/// icon for each machine type.
std::vector<engine::Ref<MachineSlot>> AddPads(engine::Ref<MachineManager> manager,
                                              const std::vector<engine::Ref<engine::Object>>& machines, int count);

}  // namespace tests
