// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>

#include "../Main/GameState.h"
#include "Content/Scenes/Scenes.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Scene/Scene.h"
#include "Host/GlContext.h"
#include "Host/Renderer.h"
#include "Main/game/GameController.h"
#include "Main/game/House.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/MaterialStatus.h"
#include "Main/game/Player.h"
#include "Main/production/BotBuy.h"
#include "Other/Extentions/ExtensionData.h"
#include "Sdk/OfflineSdk.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/TestHost.h"

namespace {

using namespace engine;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
/// A plot of five houses of four materials, with five machines.
constexpr int kBusyLevel = 16;

/// The real game on the busy five-house plot, as the player sees it: every machine bought and fully crewed, four
/// hired carriers at work, and the houses built up to two thirds, or until the first finished one is on sale. With
/// `plotsBehind`, as many plots have been played through and left behind before this one.
class BusyPlot {
public:
    explicit BusyPlot(int plotsBehind)
        : host_(Settings{.dataFolder = folder_.path.string(), .screen = {kWidth, kHeight}}),
          sdk_(sdk::OfflineSettings{.ads = sdk::AdsMode::Off}) {
        tests::ResetSceneState();
        content::RegisterScenes();
        Scenes::Load(0);
        Set(Data::Level, kBusyLevel);
        Set(Data::MaxEverything, true);
        Set(Data::CarrierNumber, 4);
        (void)host_.StepUntil([] { return Scenes::IsOpen(1) && GameController::Instance(); }, 600);
        host_.Step(3);
        host_.Tap({kWidth / 2.0f, kHeight * 0.57f});
        (void)host_.StepUntil([] { return GameController::State == GameState::Playing; }, 30);
        const Ref<LevelSpawner> ls = A::LS();
        for (int plot = 0; plot < plotsBehind; ++plot) {
            Set(Data::Level, kBusyLevel);
            Set(Data::DemolishedOldBuilding, true);
            ls->NextLevel();
            // Each plot begins without carriers; these four are hired again before the next plot opens its shop.
            Set(Data::CarrierNumber, 4);
            (void)host_.StepUntil([&] { return !ls->isNext; }, 1200);
            host_.Step(3);
        }
        // The player stands aside, in the middle of the plot's front, and the carriers build.
        A::Player()->Owner()->SetPosition(ls->mainGround->Position() + Vector3{0, 0, -8});
        (void)host_.StepUntil([] { return BuiltShare() >= 2.0f / 3 || BotBuy::OpenSale(); }, 60 * 900);
    }

    ~BusyPlot() { tests::ResetSceneState(); }

    tests::TestHost& Host() { return host_; }

private:
    static float BuiltShare() {
        int built = 0;
        int slots = 0;
        for (const Ref<House>& house : A::LS()->houses) {
            for (const Ref<MaterialStatus>& group : house->GetHouseModel()->GetAllInChildren<MaterialStatus>()) {
                built += group->size;
                slots += group->maxsize;
            }
        }
        return slots > 0 ? static_cast<float>(built) / static_cast<float>(slots) : 0;
    }

    tests::TemporaryFolder folder_;
    tests::TestHost host_;
    sdk::OfflineSdk sdk_;
};

/// One frame of the busy plot without drawing: scripts, routines, physics, navigation, animation and the canvases.
/// The plot changes as it is built and sold, so both of these step the same frames from the same start.
void StepPlot(benchmark::State& state, int plotsBehind) {
    BusyPlot plot(plotsBehind);
    for (auto _ : state) plot.Host().Step();
}
constexpr int kSteppedFrames = 3000;

void StepFreshPlot(benchmark::State& state) { StepPlot(state, 0); }
BENCHMARK(StepFreshPlot)->Unit(benchmark::kMillisecond)->Iterations(kSteppedFrames);

void StepAfterTwentyPlots(benchmark::State& state) { StepPlot(state, 20); }
BENCHMARK(StepAfterTwentyPlots)->Unit(benchmark::kMillisecond)->Iterations(kSteppedFrames);

/// The longest frame of the game's own part while a plot is laid out: from the tap on play, from the walk to the next
/// plot until well after the arrival, and from a replay until play can begin again, each a counter in milliseconds.
/// A frame here ends with its draw list, where new texts are laid out; only the renderer's part is left out.
void LongestSetUpFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    tests::TemporaryFolder folder;
    tests::TestHost host(Settings{.dataFolder = folder.path.string(), .screen = {kWidth, kHeight}});
    sdk::OfflineSdk sdk(sdk::OfflineSettings{.ads = sdk::AdsMode::Off});
    tests::ResetSceneState();
    content::RegisterScenes();
    Scenes::Load(0);
    Set(Data::Level, kBusyLevel);
    const auto menu = [] { return Scenes::IsOpen(1) && GameController::Instance() && A::IsStarting(); };
    (void)host.StepUntil(menu, 600);
    host.Step(3);
    DrawList picture;
    const auto longest = [&](int frames, const std::function<bool()>& until) {
        double most = 0;
        for (int frame = 0; frame < frames || (until && !until() && frame < 1200); ++frame) {
            const Clock::time_point start = Clock::now();
            host.Draw(picture);
            most = std::max(most, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        return most;
    };

    host.Press({kWidth / 2.0f, kHeight * 0.57f});
    host.Release();
    double start = longest(60, {});
    double nextPlot = 0;
    for (auto _ : state) {
        Set(Data::Level, kBusyLevel);
        Set(Data::DemolishedOldBuilding, true);
        const Ref<LevelSpawner> ls = A::LS();
        const Clock::time_point began = Clock::now();
        ls->NextLevel();
        const double call = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
        // The call and the rest of its frame are one frame of the game.
        const double walk = std::max(call + longest(1, {}), longest(60, [&] { return !ls->isNext; }));
        nextPlot = std::max(nextPlot, walk);
    }
    A::Replay(0);
    const double replay = longest(10, menu);
    state.counters["start_ms"] = start;
    state.counters["next_plot_ms"] = nextPlot;
    state.counters["replay_ms"] = replay;
    tests::ResetSceneState();
}
BENCHMARK(LongestSetUpFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

/// Whole frames of the busy plot, until the picture is finished, at the game's own picture settings.
void FrameFullPlot(benchmark::State& state) {
    host::GlContext context(kWidth, kHeight);
    host::Renderer renderer;
    BusyPlot plot(0);
    DrawList picture;
    for (auto _ : state) {
        plot.Host().Draw(picture);
        renderer.Draw(picture, {0, 0, kWidth, kHeight});
        context.Finish();
    }
    state.counters["instances"] = Graphics::Current().LastDraw().instances;
    // For a look at what was measured.
    if (const char* path = std::getenv("PLOT_PNG")) renderer.Read({0, 0, kWidth, kHeight}).WritePng(path);
}
BENCHMARK(FrameFullPlot)->Unit(benchmark::kMillisecond);

}  // namespace
