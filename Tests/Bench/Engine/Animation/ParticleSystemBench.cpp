/*
 * Times engine frames, draw list included, of several particle effects that have reached a steady
 * count.
 */
#include <benchmark/benchmark.h>

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/TestHost.h"

namespace {

using namespace engine;

/// Drawn frames of ten looping effects that each keep about 200 particles out.
void Effects(benchmark::State& state) {
    tests::TestHost host;
    for (int i = 0; i < 10; ++i) {
        const Ref<ParticleSystem> effect = NewObject("Effect")->Add<ParticleSystem>();
        // 200 a second, living one second on average, keeps about 200 out.
        effect->rateOverTime = 200;
        effect->startLifetime = {0.5f, 1.5f};
        effect->startSpeed = {1, 3};
        effect->gravityModifier = 0.3f;
        effect->colorOverLifetime = Gradient::Between(kWhite, kWhite.WithAlpha(0));
        effect->sizeOverLifetime = AnimationCurve::EaseInOut(0, 1, 1, 0);
    }
    // Longer than the longest lifetime of 1.5 seconds, so births and deaths balance before timing
    // starts.
    host.StepSeconds(2);
    DrawList picture;
    for (auto _ : state) host.Runtime().Frame({}, &picture);
}
BENCHMARK(Effects)->Unit(benchmark::kMicrosecond);

}  // namespace
