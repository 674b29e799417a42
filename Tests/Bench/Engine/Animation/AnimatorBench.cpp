/*
 * Times frames of a crowd of jointed figures, once with animators and once without, so the
 * difference is the cost of animation. `Figure` makes one controller that all animators share,
 * `Build` makes the objects its clips move, and `Figures` steps them in a test host.
 */
#include <benchmark/benchmark.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/TestHost.h"

namespace {

using namespace engine;

/// A walking figure of eleven parts, as the content builders lay one out.
std::shared_ptr<AnimatorController> Figure() {
    // Paths from the figure's root; they must match the names `Build` gives its children.
    const char* limbs[] = {"Body/ArmL", "Body/ArmR", "Body/ArmL/HandL", "Body/ArmR/HandR",
                           "LegL",      "LegR",      "LegL/FootL",      "LegR/FootR"};
    auto walk = std::make_shared<AnimationClip>("Walk", 0, true);
    walk->Move("Body", {{0, {0, 1, 0}}, {0.25f, {0, 1.1f, 0}}, {0.5f, {0, 1, 0}}});
    // The sign flips with each limb, and the list alternates left and right, so the two sides
    // swing against each other.
    float swing = 30;
    for (const char* limb : limbs) {
        walk->Rotate(limb, {{0, {swing, 0, 0}}, {0.25f, {-swing, 0, 0}}, {0.5f, {swing, 0, 0}}});
        swing = -swing;
    }
    auto idle = std::make_shared<AnimationClip>("Idle", 0, true);
    idle->Scale("Body", {{0, {1, 1, 1}}, {1, {1, 1.03f, 1}}, {2, {1, 1, 1}}});

    auto controller = std::make_shared<AnimatorController>();
    controller->AddInteger("State").AddState("Idle", idle).AddState("Walk", walk);
    controller->AddTransitionFromAny("Walk").WhenEquals("State", 1).Fade(0.2f);
    controller->AddTransitionFromAny("Idle").WhenEquals("State", 0).Fade(0.2f);
    // The returned index ties the `Hold` state to this layer. Its clip turns both arms, which
    // `Walk` turns too.
    const int carry = controller->AddLayer("Carry", 0.5f);
    auto hold = std::make_shared<AnimationClip>("Hold", 1, true);
    hold->Rotate("Body/ArmL", {{0, {-80, 0, 0}}}).Rotate("Body/ArmR", {{0, {-80, 0, 0}}});
    controller->AddState("Hold", hold, 1, carry);
    return controller;
}

Ref<Object> Build(int index) {
    const Ref<Object> root = NewObject("Figure");
    // Rows of ten: figure 37 stands at x = 7, z = 3.
    root->SetPosition({static_cast<float>(index % 10), 0, static_cast<float>(index / 10)});
    const Ref<Object> body = root->AddChild("Body");
    for (const char* side : {"L", "R"}) {
        body->AddChild(std::string("Arm") + side)->AddChild(std::string("Hand") + side);
        root->AddChild(std::string("Leg") + side)->AddChild(std::string("Foot") + side);
    }
    return root;
}

/// Frames of a scene of figures that walk and stop in turn, with and without their animators.
void Figures(benchmark::State& state) {
    const bool animated = state.range(1) != 0;
    tests::TestHost host;
    const auto controller = Figure();
    std::vector<Ref<Animator>> animators;
    for (int i = 0; i < state.range(0); ++i) {
        const Ref<Object> figure = Build(i);
        if (animated) animators.push_back(figure->Add<Animator>(controller));
    }
    int frame = 0;
    for (auto _ : state) {
        // Every 60 frames the figures swap states: at frame 60 the odd ones get 0 and the even
        // ones 1, at frame 120 the reverse. Without animators the list is empty and nothing is
        // set.
        if (++frame % 60 == 0) {
            for (std::size_t i = 0; i < animators.size(); ++i)
                animators[i]->SetInteger("State", static_cast<int>((frame / 60 + i) % 2));
        }
        host.Step();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Figures)->ArgsProduct({{100}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace
