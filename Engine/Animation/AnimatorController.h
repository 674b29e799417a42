#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationClip.h"

namespace engine {

enum class ParameterType : std::uint8_t { Float, Integer, Bool };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    /// Integers and flags are held as floats too; a flag is 0 or 1.
    float initial = 0;
};

/// A test of one parameter: flags are true or false, numbers compare with `threshold`.
struct AnimatorCondition {
    enum class Test : std::uint8_t { True, False, Equals, NotEquals, Greater, Less };
    int parameter = 0;
    Test test = Test::True;
    float threshold = 0;
};

/// Transitions from any state are tested first, then those of the current state, each in the order added. None is
/// tested while a fade runs.
struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    /// A state index of the layer, or `kAnyState`.
    int from = kAnyState;
    int to = 0;
    /// All must hold; with none, the transition waits only for its exit time, if it has one.
    std::vector<AnimatorCondition> conditions;
    /// Seconds of the cross-fade; 0 cuts.
    float duration = 0.1f;
    /// Waits until the source state has played this far, 1 being once through its clip.
    std::optional<float> exitTime;
    /// Whether a transition from any state may restart the state that is playing.
    bool toSelf = false;
};

struct AnimatorState {
    std::string name;
    /// Null for a state that drives nothing.
    AnimationClipPtr clip;
    float speed = 1;
    /// A float parameter that sets how far through its clip the state is (0..1), in place of the clock; or -1.
    int timeParameter = -1;
};

struct AnimatorLayer {
    std::string name;
    /// 0..1, how much this layer overrides the ones below it.
    float weight = 1;
    /// Seconds over which the weight that the layer shows eases to one newly set, all the way from 0 to 1; 0 shows it
    /// at once.
    float weightFade = 0;
    /// Where the layer starts: its first state unless set.
    int initialState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};

/// Parameters and layers of named states, shared by all the animators that play it. Build it whole before the first
/// animator plays it: a later change makes each of them bind again, taking its present pose for the rest pose.
///
///     auto figure = std::make_shared<AnimatorController>();
///     figure->AddInteger("State")
///         .AddState("Idle", idle)
///         .AddState("Walk", walk);
///     figure->AddTransitionFromAny("Walk").WhenEquals("State", 1).Fade(0.15f);
///     figure->AddTransitionFromAny("Idle").WhenEquals("State", 0).Fade(0.15f);
///
/// Unknown names of states or parameters throw `std::out_of_range`.
class AnimatorController {
public:
    class TransitionBuilder {
    public:
        TransitionBuilder& When(std::string_view parameter, AnimatorCondition::Test test, float threshold = 0);
        TransitionBuilder& WhenTrue(std::string_view flag) { return When(flag, AnimatorCondition::Test::True); }
        TransitionBuilder& WhenFalse(std::string_view flag) { return When(flag, AnimatorCondition::Test::False); }
        TransitionBuilder& WhenEquals(std::string_view parameter, int value);
        TransitionBuilder& WhenGreater(std::string_view parameter, float value);
        TransitionBuilder& WhenLess(std::string_view parameter, float value);
        /// Seconds of the cross-fade.
        TransitionBuilder& Fade(float seconds);
        TransitionBuilder& AfterExitTime(float normalizedTime = 1);
        TransitionBuilder& AllowSelf();

    private:
        friend class AnimatorController;
        TransitionBuilder(AnimatorController& owner, int layer, std::size_t index)
            : owner_(owner), layer_(layer), index_(index) {}
        AnimatorTransition& Transition() const;

        AnimatorController& owner_;
        int layer_;
        std::size_t index_;
    };

    /// Each axis that any clip of any state animates, bound to one object, in order of target.
    struct Plan {
        struct Channel {
            int target;
            AnimatedProperty property;
        };
        /// One track of one state's clip.
        struct Sampler {
            int channel;
            int track;
        };
        std::vector<ChildPath> targets;
        std::vector<Channel> channels;
        /// By layer, then by state.
        std::vector<std::vector<std::vector<Sampler>>> samplers;
        std::uint64_t version = 0;
    };

    /// With one layer, "Base", and no states.
    AnimatorController();

    AnimatorController& AddFloat(std::string name, float initial = 0);
    AnimatorController& AddInteger(std::string name, int initial = 0);
    AnimatorController& AddBool(std::string name, bool initial = false);

    /// Returns the new layer's index.
    int AddLayer(std::string name, float weight = 1, float weightFade = 0);
    AnimatorController& AddState(std::string name, AnimationClipPtr clip, float speed = 1, int layer = 0);
    /// The state's progress follows the float parameter (0..1) in place of the clock.
    AnimatorController& DriveTime(std::string_view state, std::string_view parameter, int layer = 0);
    AnimatorController& SetInitialState(std::string_view state, int layer = 0);
    TransitionBuilder AddTransition(std::string_view from, std::string_view to, int layer = 0);
    TransitionBuilder AddTransitionFromAny(std::string_view to, int layer = 0);

    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const std::vector<AnimatorLayer>& Layers() const { return layers_; }
    /// -1 when there is none.
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name, int layer) const;
    /// Throws `std::out_of_range` when there is none.
    int Parameter(std::string_view name) const;
    int State(std::string_view name, int layer) const;

    /// Made again after each change.
    const Plan& Compiled() const;
    /// Rises with each change.
    std::uint64_t Version() const { return version_; }

private:
    AnimatorController& AddParameter(std::string name, ParameterType type, float initial);
    AnimatorLayer& Layer(int layer);
    void Changed() { version_ = ++lastVersion_; }

    static inline std::uint64_t lastVersion_ = 0;

    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorLayer> layers_;
    std::uint64_t version_ = ++lastVersion_;
    mutable Plan plan_;
};

}  // namespace engine
