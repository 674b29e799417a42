// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "../../Sdk/SdkTest.h"
#include "Content/Production/Machines.h"
#include "Content/Scenes/Scenes.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Scene.h"
#include "Main/game/EnvSpawner.h"
#include "Main/game/GameController.h"
#include "Main/game/House.h"
#include "Main/game/HouseManager.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/Player.h"
#include "Main/production/MachineManager.h"
#include "Main/services/ABTestManager.h"
#include "Main/services/OrrinHelper.h"
#include "Other/Extentions/ExtensionData.h"

namespace tests {
namespace {

using namespace engine;

/// A rectangle of the ground plan: a box of some object's own space seen from above, so that a turned house keeps
/// its true outline.
struct Footprint {
    std::string name;
    /// Footprints of one owner (a house and its zone, a pad and its machine) may overlap each other.
    int owner = 0;
    /// Walked on (zones, pads, markings) rather than walked round.
    bool flat = false;
    /// A zone that reacts to the player, who must be able to walk to it.
    bool zone = false;
    Vector2 centre;
    Vector2 axis;  // the box's own x direction on the ground; its z direction is `axis` turned a quarter
    Vector2 half;

    Vector2 AxisZ() const { return {-axis.y, axis.x}; }
    std::array<Vector2, 4> Corners() const {
        const Vector2 x = axis * half.x, z = AxisZ() * half.y;
        return {centre - x - z, centre - x + z, centre + x - z, centre + x + z};
    }
    bool Contains(Vector2 p, float margin = 0) const {
        const Vector2 d = p - centre;
        return std::abs(Dot(d, axis)) <= half.x + margin && std::abs(Dot(d, AxisZ())) <= half.y + margin;
    }
};

/// How deep two footprints reach into each other; zero or less when a line parts them.
float Overlap(const Footprint& a, const Footprint& b) {
    const float apart = Length(a.centre - b.centre) - Length(a.half) - Length(b.half);
    if (apart > 0) return -apart;
    float least = 1e9f;
    for (const Vector2 axis : {a.axis, a.AxisZ(), b.axis, b.AxisZ()}) {
        const auto span = [&](const Footprint& f) {
            float lo = 1e9f, hi = -1e9f;
            for (const Vector2 c : f.Corners()) {
                lo = std::min(lo, Dot(c, axis));
                hi = std::max(hi, Dot(c, axis));
            }
            return std::pair{lo, hi};
        };
        const auto [alo, ahi] = span(a);
        const auto [blo, bhi] = span(b);
        least = std::min(least, std::min(ahi, bhi) - std::max(alo, blo));
    }
    return least;
}

Footprint Plan(std::string name, int owner, bool flat, Ref<Object> frame, const Bounds& local) {
    const Vector3 centre = frame->TransformPoint(local.Center());
    const Vector3 right = frame->TransformVector({1, 0, 0});
    const float scale = std::hypot(right.x, right.z);
    return {std::move(name),
            owner,
            flat,
            false,
            {centre.x, centre.z},
            {right.x / scale, right.z / scale},
            {local.Size().x / 2 * scale, local.Size().z / 2 * scale}};
}

/// What `subtree` draws, hidden parts too, in the space of `frame`; subtrees for which `skip` holds are left out.
Bounds Drawn(Ref<Object> subtree, Ref<Object> frame, const std::function<bool(Ref<Object>)>& skip = {}) {
    Bounds bounds;
    const Matrix toFrame = frame->WorldMatrix().Inverse();
    for (const Ref<MeshRenderer>& renderer : subtree->GetAllInChildren<MeshRenderer>(Search::All)) {
        bool skipped = false;
        for (Ref<Object> o = renderer->Owner(); skip && o && !skipped; o = o == subtree ? Ref<Object>() : o->Parent())
            skipped = skip(o);
        if (!skipped)
            bounds.Include(renderer->mesh->LocalBounds().Transformed(toFrame * renderer->Owner()->WorldMatrix()));
    }
    return bounds;
}

Bounds BoxOf(Ref<BoxCollider> box) { return {box->Center() - box->Size() / 2, box->Center() + box->Size() / 2}; }

bool IsZone(Ref<Object> o) {
    const Ref<BoxCollider> box = o->Get<BoxCollider>();
    return box && box->IsTrigger();
}

/// One footprint per part of `root`, leaving out zones: a holder of parts that covers more than a square metre is
/// taken part by part, so that a machine's empty corners stay walkable.
void AddParts(std::vector<Footprint>& plan, const std::string& name, int owner, Ref<Object> root,
              Ref<Object> holder = {}) {
    for (const Ref<Object>& part : (holder ? holder : root)->Children()) {
        if (IsZone(part)) continue;
        const Bounds drawn = Drawn(part, root, IsZone);
        if (drawn.IsEmpty()) continue;
        if (part->ChildCount() > 0 && !part->Get<MeshRenderer>() && drawn.Size().x * drawn.Size().z > 1) {
            AddParts(plan, name + (holder ? "" : " ") + part->name + "/", owner, root, part);
            continue;
        }
        // A marking on the ground is walked over.
        plan.push_back(Plan(name + (holder ? "" : " ") + part->name, owner, drawn.max.y < 0.15f, root, drawn));
    }
    for (const Ref<BoxCollider>& box : (holder ? holder : root)->GetAllInChildren<BoxCollider>(Search::All))
        if (!holder && box->IsTrigger()) {
            plan.push_back(Plan(name + " " + box->Owner()->name, owner, true, box->Owner(), BoxOf(box)));
            plan.back().zone = true;
        }
}

class PlotLayoutTest : public SdkTest {
protected:
    PlotLayoutTest() : SdkTest({.ads = sdk::AdsMode::Off}) {
        GameController::State = GameState::Starting;
        content::RegisterScenes();
        Scenes::Load(0);
        // Every pad gets its machine, so that each machine stands where the plot offers it.
        Set(Data::MaxEverything, true);
        Set(Data::CarrierNumber, 1);
    }
    ~PlotLayoutTest() override {
        GameController::State = GameState::Starting;
        ABTestManager::Instance = nullptr;
        OrrinHelper::Instance = nullptr;
    }

    void Play() {
        ASSERT_TRUE(host.StepUntil([] { return Scenes::IsOpen(1) && GameController::Instance(); }));
        host.Step(3);
        host.Tap({540, 1100});
        ASSERT_TRUE(host.StepUntil([] { return GameController::State == GameState::Playing; }, 30));
    }

    std::vector<Footprint> PlotPlan() {
        const Ref<LevelSpawner> ls = A::LS();
        std::vector<Footprint> plan;
        int owner = 0;
        for (const Ref<House>& house : ls->houses) {
            const Ref<Object> site = house->Owner();
            Bounds body = Drawn(site->ChildAt(House::kModel[0]), site);
            body.Include(Drawn(site->ChildAt(House::kFoundation[0]), site));
            plan.push_back(Plan("house " + std::to_string(house->idx + 1), owner, false, site, body));
            plan.push_back(Plan("build zone " + std::to_string(house->idx + 1), owner, true, house->buildZoneTf,
                                BoxOf(house->buildZoneTf->Get<BoxCollider>())));
            plan.back().zone = true;
            ++owner;
        }
        const Ref<Object> pads = ls->machineManager->Owner();
        const int offered = static_cast<int>(ls->machineManager->MachineData.size());
        for (int i = 0; i < offered; ++i) {
            const Ref<Object> pad = pads->ChildAt(i);
            plan.push_back(Plan("pad " + std::to_string(i + 1), owner, true, pad, Drawn(pad, pad)));
            for (const Ref<Object>& machine : ls->Machines) {
                if (!machine || Distance(machine->Position(), pad->Position()) > 0.01f) continue;
                AddParts(plan, machine->name, owner, machine);
            }
            ++owner;
        }
        for (const Ref<Object>& thing : {ls->Sell, ls->Shop}) {
            AddParts(plan, thing->name, owner, thing);
            ++owner;
        }
        return plan;
    }
};

/// Overlaps that the plot's fixed places leave, each no deeper than its limit; every other one fails.
struct Allowed {
    const char* first;
    const char* second;
    float depth;
};
constexpr Allowed kAllowed[] = {
    // Houses in a row have their origin, where carriers are sent, 3.5 behind the first row of pads, and a machine
    // turned round on the +x side has the signs of its input towards them.
    {"build zone", "Group/InputSigns/", 1.1f},
    {"build zone", "InputContainer", 1.1f},
    {"build zone", "Workers/", 0.05f},
    // Rows of pads 6.5 apart: a full crew's walk ends by the input of the machine in front.
    {"Group/InputSigns/", "Workers/", 0.15f},
    {"Workers/", "Group/InputSigns/", 0.15f},
    {"InputContainer", "Workers/", 0.15f},
    {"Workers/", "InputContainer", 0.15f},
    // Seven wide as every zone of a plot of several houses, the zone of a straight house of the half circle of six
    // meets a corner of the wide house turned beside it.
    {"build zone", "house", 0.3f},
    {"house", "build zone", 0.1f},
};

bool IsAllowed(const Footprint& a, const Footprint& b, float depth) {
    return std::ranges::any_of(kAllowed, [&](const Allowed& allowed) {
        return a.name.find(allowed.first) != std::string::npos && b.name.find(allowed.second) != std::string::npos &&
               depth <= allowed.depth;
    });
}

/// The ground plan of what closes the plot: fence segments, roads, the front road's hedges.
std::vector<Footprint> Surroundings(Ref<EnvSpawner> es) {
    std::vector<Footprint> plan;
    const auto add = [&](const std::string& name, Ref<Object> part) {
        if (!part->IsActive()) return;
        const Bounds drawn = Drawn(part, part);
        if (!drawn.IsEmpty()) plan.push_back(Plan(name, -1, false, part, drawn));
    };
    for (const Ref<Object>& fence : {es->leftFenceTf, es->rightFenceTf})
        for (const Ref<Object>& segment : fence->Children()) add("side fence", segment);
    for (const Ref<Object>& part : es->rearFenceTf->Children()) add("rear fence", part);
    for (const Ref<Object>& road : {es->leftRoadTf, es->rightRoadTf}) {
        add("side road", road->ChildAt(0));
        for (const Ref<Object>& segment : road->ChildAt(EnvSpawner::kRoadSegments[0])->Children())
            add("side road", segment);
    }
    for (const Ref<Object>& road : {es->frontRoadTf, es->rearRoadTf})
        for (const Ref<Object>& part : road->Children())
            add((road == es->frontRoadTf ? "front road " : "rear road ") + part->name, part);
    return plan;
}

/// The inside of the boundary walls on the ground plan: x from the -x wall to the +x wall, z from front to rear.
struct Inside {
    float minX, maxX, minZ, maxZ;
};

Inside Enclosure(Ref<EnvSpawner> es) {
    Inside inside{1e9f, -1e9f, 1e9f, -1e9f};
    const Ref<Object> walls = es->collidersTf;
    const auto face = [&](int index, bool low, bool alongX) {
        const Ref<Object> wall = walls->ChildAt(index);
        const Ref<BoxCollider> box = wall->Get<BoxCollider>();
        const Vector3 centre = wall->TransformPoint(box->Center());
        const float half = (alongX ? box->Size().x : box->Size().z) / 2;
        return (alongX ? centre.x : centre.z) + (low ? -half : half);
    };
    // Rear, front, then the two sides, whichever way round the spawner moved them.
    inside.maxZ = face(0, true, false);
    inside.minZ = face(EnvSpawner::kFrontBoundary[0], false, false);
    const float a = walls->ChildAt(EnvSpawner::kLeftBoundary[0])->Position().x;
    const float b = walls->ChildAt(EnvSpawner::kRightBoundary[0])->Position().x;
    inside.minX = std::min(a, b) + 0.5f;
    inside.maxX = std::max(a, b) - 0.5f;
    return inside;
}

/// Cells of the ground plan that a player of `radius` reaches from `start` without passing through a solid
/// footprint or out of `inside`.
class WalkGrid {
public:
    static constexpr float kCell = 0.25f;

    WalkGrid(const Inside& inside, const std::vector<Footprint>& solid, float radius, Vector2 start)
        : inside_(inside),
          columns_(static_cast<int>((inside.maxX - inside.minX) / kCell)),
          rows_(static_cast<int>((inside.maxZ - inside.minZ) / kCell)),
          reached_(static_cast<std::size_t>(columns_ * rows_), false) {
        std::vector<bool> blocked(reached_.size(), false);
        for (const Footprint& f : solid)
            ForCells(f, radius, [&](int c, int r) {
                if (f.Contains(Centre(c, r), radius)) blocked[Index(c, r)] = true;
            });
        std::deque<std::pair<int, int>> open;
        const int c0 = static_cast<int>((start.x - inside.minX) / kCell);
        const int r0 = static_cast<int>((start.y - inside.minZ) / kCell);
        if (c0 >= 0 && c0 < columns_ && r0 >= 0 && r0 < rows_ && !blocked[Index(c0, r0)]) {
            reached_[Index(c0, r0)] = true;
            open.emplace_back(c0, r0);
        }
        while (!open.empty()) {
            const auto [c, r] = open.front();
            open.pop_front();
            for (const auto& [dc, dr] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                const int nc = c + dc, nr = r + dr;
                if (nc < 0 || nc >= columns_ || nr < 0 || nr >= rows_) continue;
                const std::size_t i = Index(nc, nr);
                if (blocked[i] || reached_[i]) continue;
                reached_[i] = true;
                open.emplace_back(nc, nr);
            }
        }
    }

    bool StartsFree() const {
        return std::ranges::any_of(reached_, [](bool r) { return r; });
    }

    /// A player on some reached cell touches `zone`.
    bool Reaches(const Footprint& zone, float radius) const {
        bool reached = false;
        ForCells(zone, radius, [&](int c, int r) {
            reached = reached || (reached_[Index(c, r)] && zone.Contains(Centre(c, r), radius));
        });
        return reached;
    }

private:
    /// Every cell of the grid within `margin` of the box round `f`.
    void ForCells(const Footprint& f, float margin, const std::function<void(int, int)>& visit) const {
        float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
        for (const Vector2 corner : f.Corners())
            for (int i = 0; i < 2; ++i) {
                lo[i] = std::min(lo[i], corner[i] - margin);
                hi[i] = std::max(hi[i], corner[i] + margin);
            }
        const auto cell = [](float at, float from) { return static_cast<int>(std::floor((at - from) / kCell)); };
        for (int r = std::max(0, cell(lo[1], inside_.minZ)); r <= std::min(rows_ - 1, cell(hi[1], inside_.minZ)); ++r)
            for (int c = std::max(0, cell(lo[0], inside_.minX)); c <= std::min(columns_ - 1, cell(hi[0], inside_.minX));
                 ++c)
                visit(c, r);
    }
    std::size_t Index(int c, int r) const {
        const int index = r * columns_ + c;
        return static_cast<std::size_t>(index);
    }
    Vector2 Centre(int c, int r) const {
        return {inside_.minX + (static_cast<float>(c) + 0.5f) * kCell,
                inside_.minZ + (static_cast<float>(r) + 0.5f) * kCell};
    }

    Inside inside_;
    int columns_, rows_;
    std::vector<bool> reached_;
};

/// Along z, the stretch of [from, to] that no footprint of `parts` covers, where each is taken at its full extent.
float LongestGap(const std::vector<Footprint>& parts, float from, float to) {
    std::vector<std::pair<float, float>> spans;
    for (const Footprint& f : parts) {
        float lo = 1e9f, hi = -1e9f;
        for (const Vector2 c : f.Corners()) {
            lo = std::min(lo, c.y);
            hi = std::max(hi, c.y);
        }
        spans.emplace_back(lo, hi);
    }
    std::ranges::sort(spans);
    float gap = 0, reached = from;
    for (const auto& [lo, hi] : spans) {
        if (lo > reached) gap = std::max(gap, std::min(lo, to) - reached);
        reached = std::max(reached, hi);
    }
    return std::max(gap, to - reached);
}

/// Where the plot's parts stand from its ground, which must not change from plot to plot.
std::vector<float> Offsets(Ref<LevelSpawner> ls, Ref<EnvSpawner> es) {
    const Vector3 at = ls->mainGround->Position();
    return {es->groundTf->Position().x - at.x,
            (es->leftFenceTf->Position().x + es->rightFenceTf->Position().x) / 2 - at.x,
            es->movableParentTf->Position().x - at.x,
            es->bgGroundTf->Position().x - at.x,
            ls->houseManager->Owner()->Position().x - at.x,
            ls->houseManager->Owner()->Position().z - at.z,
            ls->machineManager->Owner()->Position().x - at.x,
            ls->Sell->Position().x - at.x,
            es->rearFenceTf->Position().z - at.z};
}

/// Checks the plot now laid out, whose parts `plan` holds: every part clear of the others and of what closes the plot,
/// inside its walls and standing on the ground, every zone walkable to, and the plot's parts where `first` says they
/// stand.
void CheckPlot(const std::vector<Footprint>& plan, const std::vector<float>& first) {
    const Ref<LevelSpawner> ls = A::LS();
    const Ref<EnvSpawner> es = A::ES();
    const std::vector<Footprint> around = Surroundings(es);
    // Every pad carries its machine here, so the machines stand for the pads.
    for (const Ref<Object>& machine : ls->Machines)
        EXPECT_TRUE(std::ranges::any_of(
            ls->machineManager->Owner()->Children(),
            [&](const Ref<Object>& pad) { return Distance(pad->Position(), machine->Position()) < 0.01f; }))
            << machine->name << " stands off its pad";
    for (std::size_t i = 0; i < plan.size(); ++i) {
        for (std::size_t j = i + 1; j < plan.size(); ++j) {
            const float depth = Overlap(plan[i], plan[j]);
            if (plan[i].owner != plan[j].owner && depth > 0.02f && !IsAllowed(plan[i], plan[j], depth))
                ADD_FAILURE() << plan[i].name << " overlaps " << plan[j].name << " by " << depth;
        }
        for (const Footprint& part : around)
            EXPECT_LE(Overlap(plan[i], part), 0.02f) << plan[i].name << " overlaps the " << part.name;
    }

    const Inside inside = Enclosure(es);
    for (const Footprint& f : plan)
        for (const Vector2 c : f.Corners())
            EXPECT_TRUE(c.x > inside.minX && c.x < inside.maxX && c.y > inside.minZ && c.y < inside.maxZ)
                << f.name << " reaches out of the plot at " << c.x - ls->mainGround->Position().x << ", " << c.y;

    // The sides are closed from the rear fence to the front road; the side roads run on to meet the front road,
    // and the ground reaches under the roads all round.
    const float front = es->frontRoadTf->Position().z;
    const float rear = es->rearFenceTf->Position().z;
    for (const bool plus : {false, true}) {
        std::vector<Footprint> side, road;
        const float middle = ls->mainGround->Position().x;
        for (const Footprint& part : around) {
            if ((part.centre.x > middle) != plus) continue;
            if (part.name == "side fence" || part.name == "front road Hedge") side.push_back(part);
            if (part.name == "side road") road.push_back(part);
        }
        EXPECT_LE(LongestGap(side, front, rear), 0.3f) << "fence on side " << plus;
        EXPECT_LE(LongestGap(road, front, rear), 0.3f) << "road on side " << plus;
    }
    const Bounds ground = Drawn(es->groundTf, ls->mainGround);
    EXPECT_LE(ground.min.z + ls->mainGround->Position().z, front);
    EXPECT_GE(ground.max.z + ls->mainGround->Position().z, rear);
    EXPECT_LE(ground.min.x + ls->mainGround->Position().x, inside.minX);
    EXPECT_GE(ground.max.x + ls->mainGround->Position().x, inside.maxX);
    const Bounds backdrop = Drawn(es->bgGroundTf, ls->mainGround);
    EXPECT_LT(backdrop.min.x, ground.min.x - 20);
    EXPECT_GT(backdrop.max.x, ground.max.x + 20);
    EXPECT_LT(backdrop.min.z, ground.min.z - 10);

    // Houses stand on their foundations and the rest on the ground.
    for (const Ref<House>& house : ls->houses) {
        const Bounds body = Drawn(house->Owner(), ls->mainGround);
        EXPECT_NEAR(body.min.y, 0, 0.1f) << "house " << house->idx + 1;
    }
    // The crew at work are left out: they step and bend.
    for (const Ref<Object>& machine : ls->Machines) {
        const Ref<Object> crew = machine->ChildAt(content::Machines::kCrew);
        const Bounds drawn = Drawn(machine, ls->mainGround, [&](Ref<Object> o) { return o == crew; });
        EXPECT_NEAR(drawn.min.y, 0, 0.01f) << machine->name;
    }

    std::vector<Footprint> solid;
    std::ranges::copy_if(plan, std::back_inserter(solid), [](const Footprint& f) { return !f.flat; });
    const Vector3 player = A::Player()->Owner()->Position();
    constexpr float kPlayer = 0.3f;
    const WalkGrid walk(inside, solid, kPlayer, {player.x, player.z});
    ASSERT_TRUE(walk.StartsFree()) << "the player stands in something at " << player.x - ls->mainGround->Position().x
                                   << ", " << player.z;
    for (const Footprint& zone : plan)
        if (zone.zone) {
            EXPECT_TRUE(walk.Reaches(zone, kPlayer)) << zone.name << " cannot be walked to";
        }

    const std::vector<float> offsets = Offsets(ls, es);
    for (std::size_t i = 0; i < offsets.size(); ++i) EXPECT_NEAR(offsets[i], first[i], 0.01f) << "part " << i;
}

TEST_F(PlotLayoutTest, EveryPlotOfTheListStandsClearClosedAndWalkableThirtyPlotsInARow) {
    ASSERT_NO_FATAL_FAILURE(Play());
    const Ref<LevelSpawner> ls = A::LS();
    const std::vector<float> first = Offsets(ls, A::ES());
    for (int level = 1;; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_NO_FATAL_FAILURE(CheckPlot(PlotPlan(), first));
        if (level == 30) break;
        // The sale of the last house leaves the player standing at it.
        A::Player()->Owner()->SetPosition(ls->houses.back()->Owner()->Position());
        Set(Data::Level, level + 1);
        Set(Data::DemolishedOldBuilding, true);
        ls->NextLevel();
        ASSERT_TRUE(host.StepUntil([&] { return !ls->isNext; }, 1200)) << "the walk to the next plot";
        host.Step(3);
    }
}

/// A shop level lays out the plot of its own machines round the one shop, which must stand clear of them as every
/// house does; its plot parts stand where they stand on every other plot.
class ShopLevelLayoutTest : public PlotLayoutTest, public testing::WithParamInterface<int> {};

TEST_P(ShopLevelLayoutTest, TheShopStandsClearOfItsMachinesPadsAndZones) {
    ASSERT_NO_FATAL_FAILURE(Play());
    const std::vector<float> normal = Offsets(A::LS(), A::ES());
    Set(Data::MetaHouseLevel, GetParam());
    A::Replay(0);
    ASSERT_TRUE(host.StepUntil([] { return GameController::State == GameState::Starting; }, 60));
    ASSERT_NO_FATAL_FAILURE(Play());
    const Ref<LevelSpawner> ls = A::LS();
    ASSERT_EQ(ls->houses.size(), std::size_t{1});
    EXPECT_EQ(ls->houses[0]->selectedType, static_cast<HouseType>(static_cast<int>(HouseType::Meta1) + GetParam() - 1));
    CheckPlot(PlotPlan(), normal);
}

INSTANTIATE_TEST_SUITE_P(Shops, ShopLevelLayoutTest, testing::Values(1, 2, 3));

}  // namespace
}  // namespace tests
