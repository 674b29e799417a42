#include "Content/Figures/FigureAnimations.h"

#include "Content/Figures/Figure.h"
#include "Engine/Animation/AnimatorController.h"

namespace content {

using namespace engine;

namespace {

using Keys = std::vector<ClipKey<Vector3>>;

constexpr float kHip = 0.5f;
/// Seconds for a layered pose to come in fully, or go.
constexpr float kPoseFade = 0.3f;

/// Turns about x: positive swings the far end of a hanging limb backwards, negative lifts it forwards.
Vector3 Pitch(float degrees) { return {degrees, 0, 0}; }

/// The arms hanging at rest, breathing out a little.
AnimationClip& IdleArms(AnimationClip& clip) {
    return clip.Rotate(Figure::kArmLeft, {{0, {0, 0, -4}}, {1, {0, 0, -7}}, {2, {0, 0, -4}}})
        .Rotate(Figure::kArmRight, {{0, {0, 0, 4}}, {1, {0, 0, 7}}, {2, {0, 0, 4}}});
}

/// The arms swinging against the legs through one stride of `length` seconds.
AnimationClip& StrideArms(AnimationClip& clip, float length, float armSwing) {
    const float half = length / 2;
    return clip.Rotate(Figure::kArmLeft, {{0, Pitch(-armSwing)}, {half, Pitch(armSwing)}, {length, Pitch(-armSwing)}})
        .Rotate(Figure::kArmRight, {{0, Pitch(armSwing)}, {half, Pitch(-armSwing)}, {length, Pitch(armSwing)}});
}

AnimationClipPtr Idle() {
    auto clip = std::make_shared<AnimationClip>("Idle", 2.0f, true);
    clip->Move("Body", {{0, {0, kHip, 0}}, {1, {0, kHip - 0.015f, 0}}, {2, {0, kHip, 0}}})
        .Rotate(Figure::kHead, {{0, {0, 0, 0}}, {1, {3, 6, 0}}, {2, {0, 0, 0}}})
        .Rotate("LegLeft", {{0, {}}, {2, {}}})
        .Rotate("LegRight", {{0, {}}, {2, {}}});
    IdleArms(*clip);
    return clip;
}

/// One stride each way; `armSwing` 0 keeps the arms still for a figure that holds something.
AnimationClipPtr Stride(std::string name, float length, float legSwing, float armSwing) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), length, true);
    const float half = length / 2, quarter = length / 4;
    StrideArms(*clip, length, armSwing);
    clip->Rotate("LegLeft", {{0, Pitch(legSwing)}, {half, Pitch(-legSwing)}, {length, Pitch(legSwing)}})
        .Rotate("LegRight", {{0, Pitch(-legSwing)}, {half, Pitch(legSwing)}, {length, Pitch(-legSwing)}})
        .Move("Body", {{0, {0, kHip, 0}},
                       {quarter, {0, kHip + 0.04f, 0}},
                       {half, {0, kHip, 0}},
                       {half + quarter, {0, kHip + 0.04f, 0}},
                       {length, {0, kHip, 0}}})
        .Rotate(Figure::kHead, {{0, {}}, {length, {}}});
    return clip;
}

/// Both arms forward under the stack, with a small sway.
AnimationClipPtr Hold() {
    auto clip = std::make_shared<AnimationClip>("Hold", 1.2f, true);
    clip->Rotate(Figure::kArmLeft, {{0, Pitch(-72)}, {0.6f, Pitch(-76)}, {1.2f, Pitch(-72)}})
        .Rotate(Figure::kArmRight, {{0, Pitch(-72)}, {0.6f, Pitch(-76)}, {1.2f, Pitch(-72)}});
    return clip;
}

/// Riding the hover board: knees together, leaning into the wind, arms swept back.
AnimationClipPtr Hover() {
    auto clip = std::make_shared<AnimationClip>("Hover", 0.8f, true);
    clip->Rotate("Body", {{0, Pitch(14)}, {0.4f, Pitch(18)}, {0.8f, Pitch(14)}})
        .Rotate(Figure::kArmLeft, {{0, {35, 0, -20}}, {0.8f, {35, 0, -20}}})
        .Rotate(Figure::kArmRight, {{0, {35, 0, 20}}, {0.8f, {35, 0, 20}}})
        .Rotate("LegLeft", {{0, {}}, {0.8f, {}}})
        .Rotate("LegRight", {{0, {}}, {0.8f, {}}});
    return clip;
}

/// The stack rides behind: sideways stance, arms out for balance.
AnimationClipPtr Surf() {
    auto clip = std::make_shared<AnimationClip>("Surf", 1.0f, true);
    clip->Rotate("Body", {{0, {0, 25, 0}}, {0.5f, {0, 30, 0}}, {1, {0, 25, 0}}})
        .Rotate(Figure::kArmLeft, {{0, {0, 0, -70}}, {0.5f, {0, 0, -62}}, {1, {0, 0, -70}}})
        .Rotate(Figure::kArmRight, {{0, {0, 0, 70}}, {0.5f, {0, 0, 62}}, {1, {0, 0, 70}}})
        .Rotate("LegLeft", {{0, Pitch(-12)}, {1, Pitch(-12)}})
        .Rotate("LegRight", {{0, Pitch(12)}, {1, Pitch(12)}});
    return clip;
}

/// One stroke of a hammer: the right arm rises over the head and comes down on the bench, the body bending with it.
AnimationClipPtr Work() {
    auto clip = std::make_shared<AnimationClip>("Work", 1.0f, false);
    clip->Rotate(Figure::kArmRight,
                 {{0, Pitch(-60)}, {0.45f, Pitch(-160)}, {0.6f, Pitch(-160)}, {0.8f, Pitch(-55)}, {1, Pitch(-60)}})
        .Rotate(Figure::kArmLeft, {{0, Pitch(-55)}, {1, Pitch(-55)}})
        .Rotate("Body", {{0, Pitch(8)}, {0.45f, Pitch(-4)}, {0.8f, Pitch(14)}, {1, Pitch(8)}});
    return clip;
}

}  // namespace

std::shared_ptr<const AnimatorController> FigureAnimations::Walker() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto walker = std::make_shared<AnimatorController>();
        walker->AddInteger("State", kIdle)
            .AddInteger("ABTest")
            .AddState("Idle", Idle())
            .AddState("Walk", Stride("Walk", 0.6f, 32, 30))
            .AddState("Carry", Stride("Carry", 0.6f, 30, 0));
        for (auto [state, value] : {std::pair{"Idle", kIdle}, {"Walk", kWalk}, {"Carry", kCarry}})
            walker->AddTransitionFromAny(state).WhenEquals("State", value).Fade(0.15f);

        // The poses ease in and out as a boost starts and ends.
        walker->AddLayer("Hold", 1, kPoseFade);
        walker->AddState("Hold", Hold(), 1, kHoldLayer);
        walker->AddLayer("Hover", 0, kPoseFade);
        walker->AddState("Hover", Hover(), 1, kHoverLayer);
        walker->AddLayer("Surf", 0, kPoseFade);
        walker->AddState("Surf", Surf(), 1, kSurfLayer);
        // Arms that swing as the base's states would have them, in step with the base, for empty hands.
        walker->AddLayer("FreeHands", 0, kPoseFade);
        auto idle = std::make_shared<AnimationClip>("IdleHands", 2.0f, true);
        auto walk = std::make_shared<AnimationClip>("WalkHands", 0.6f, true);
        IdleArms(*idle);
        StrideArms(*walk, 0.6f, 30);
        walker->AddState("IdleHands", idle, 1, kFreeHandsLayer).AddState("WalkHands", walk, 1, kFreeHandsLayer);
        for (auto [state, value] : {std::pair{"IdleHands", kIdle}, {"WalkHands", kWalk}, {"WalkHands", kCarry}})
            walker->AddTransitionFromAny(state, kFreeHandsLayer).WhenEquals("State", value).Fade(0.15f);
        return walker;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> FigureAnimations::Citizen() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto citizen = std::make_shared<AnimatorController>();
        citizen->AddBool("isWalking").AddState("Idle", Idle()).AddState("Walk", Stride("Stroll", 0.7f, 26, 24));
        citizen->AddTransitionFromAny("Walk").WhenTrue("isWalking").Fade(0.15f);
        citizen->AddTransitionFromAny("Idle").WhenFalse("isWalking").Fade(0.2f);
        return citizen;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> FigureAnimations::Worker() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto worker = std::make_shared<AnimatorController>();
        worker->AddInteger("State", kResting)
            .AddFloat("AnimationController")
            .AddState("Work", Work())
            .DriveTime("Work", "AnimationController")
            .AddState("Rest", Idle())
            .SetInitialState("Rest");
        worker->AddTransitionFromAny("Work").WhenEquals("State", kWorking).Fade(0.2f);
        worker->AddTransitionFromAny("Rest").WhenEquals("State", kResting).Fade(0.3f);
        return worker;
    }();
    return controller;
}

}  // namespace content
