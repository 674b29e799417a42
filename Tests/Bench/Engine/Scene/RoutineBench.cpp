#include <benchmark/benchmark.h>

#include "Engine/Scene/Scene.h"
#include "Tests/Support/TestHost.h"

namespace {

using namespace engine;

struct Chainer : Component {
    Routine Chain(int links) {
        if (links > 0) co_await Chain(links - 1);
        ++finished;
    }
    int finished = 0;
};

// A chain of routines, each awaiting the next, run to its end: the time per link should not grow with the length.
void RoutineChain(benchmark::State& state) {
    tests::TestHost host;
    const Ref<Chainer> chainer = NewObject("Chainer")->Add<Chainer>();
    const int links = static_cast<int>(state.range(0));
    for (auto _ : state) chainer->StartRoutine(chainer->Chain(links));
    benchmark::DoNotOptimize(chainer->finished);
    state.SetComplexityN(links);
    state.SetItemsProcessed(state.iterations() * links);
}

BENCHMARK(RoutineChain)->RangeMultiplier(10)->Range(1'000, 100'000)->Complexity(benchmark::oN);

}  // namespace
