#pragma once

#include <memory>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Scene/Component.h"

namespace engine {

class AnimationSystem;

/// Plays a controller on its object's subtree: each layer is in one state (or fading between two), the layers are
/// stacked by weight, each overriding the ones below, and the result is written to the local placements and active
/// flags of the animated objects once a frame, after the frame steps and routines.
///
/// The animated objects are found by their paths when the animator first runs, or after `Rebind`; their placements
/// then are the rest pose that an axis returns to when no state drives it. Axes that no clip of the controller
/// animates are never written, so scripts may move them.
///
/// Methods that name a state, a parameter or a layer that the controller lacks throw `std::out_of_range`; a
/// parameter of another type throws `std::invalid_argument`.
class Animator final : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

    /// Multiplies the clock of every layer; 0 holds the pose.
    float speed = 1;

    /// Puts the current animated objects back to rest, and starts the new controller with its initial states and
    /// parameters. May be null.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

    /// Jumps to the state at once, `normalizedTime` (1 = once through) into its clip. With a layer of -1, the first
    /// layer that has a state of that name.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    /// Blends from the layer's current pose into the state, from its start, over `seconds`.
    void CrossFade(std::string_view state, float seconds, int layer = -1);

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    int LayerCount() const { return static_cast<int>(layers_.size()); }
    float LayerWeight(int layer) const;
    /// Clamped to 0..1. The layer's clock runs on at weight 0. The pose eases to the new weight over the layer's
    /// weight fade; `LayerWeight` answers the new weight at once.
    void SetLayerWeight(int layer, float weight);

    /// The state that the layer is in, or is fading into; empty for a layer without states.
    std::string_view CurrentState(int layer = 0) const;
    /// How far the current state has played, 1 being once through its clip; a looping clip goes on past 1.
    float NormalizedTime(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    /// Puts the animated objects back to rest and finds them again, for after the subtree changed.
    void Rebind();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    struct Playback {
        int state = -1;
        /// Seconds into the state's clip, before wrapping.
        float time = 0;
        /// The state faded out of, or -1.
        int from = -1;
        float fromTime = 0;
        float faded = 0;
        float fadeLength = 0;
    };

    /// Called by the system once a frame, with the scaled frame time.
    void Advance(float delta);

    const AnimatorState& StateOf(int layer, int state) const { return controller_->Layers()[layer].states[state]; }
    int LayerIndex(int layer) const;
    /// The given layer, checked, or for -1 the first that has the state.
    int LayerOf(std::string_view state, int layer) const;
    int ParameterIndex(std::string_view name, ParameterType type) const;
    float StateLength(int layer, int state) const;
    float SampleTime(int layer, int state, float time) const;
    void Begin(int layer, int state, float fade);
    void Step(int layer, float delta);
    void FollowTransitions(int layer);
    bool Holds(const AnimatorCondition& condition) const;
    void Sample(int layer, int state, float time, std::vector<float>& values, std::uint32_t stamp,
                std::vector<std::uint32_t>& marks) const;
    void Blend(int layer, float weight);
    void Bind(const AnimatorController::Plan& plan);
    void Write(const AnimatorController::Plan& plan, bool restOnly);
    void Reset();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> parameters_;
    std::vector<float> weights_;
    /// The weights as the layers show them, easing towards `weights_`.
    std::vector<float> shown_;
    std::vector<Playback> layers_;

    // The binding. A copy of the animator keeps it: links into the copied subtree point to the copy.
    std::uint64_t boundVersion_ = 0;
    std::vector<Ref<Object>> targets_;
    /// By channel of the plan.
    std::vector<float> rest_;

    // Room for one frame's blending, by channel.
    std::vector<float> result_, fromValues_, toValues_;
    std::vector<std::uint32_t> fromMarks_, toMarks_, visited_;
    /// The pass in which each channel was last driven.
    std::vector<std::uint64_t> driven_;
    std::uint64_t passes_ = 0;
    std::uint32_t stamp_ = 0;

    /// Place in the system's list, plus one; 0 when not in it.
    Transient<std::size_t> listed_;
};

}  // namespace engine
