/*
 * Plays the layered state machines of a controller on an object and its descendants. Each Advance
 * binds if the compiled plan has a new version, steps the layers and their transitions, blends
 * them in order over the rest values read at binding, and writes the result to the objects.
 * Parameters are all kept as floats, and the vectors for layers and channels run parallel to those
 * of the controller and its plan. Play and CrossFade change only the playback of a layer; the
 * objects follow at the next Advance.
 */
#include "Engine/Animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Object.h"

namespace engine {
namespace {

using Plan = AnimatorController::Plan;

// Relies on the three rotation axes standing next to each other in the enum.
bool IsAngle(AnimatedProperty property) {
    return property >= AnimatedProperty::RotationX && property <= AnimatedProperty::RotationZ;
}

/// Angles blend the short way round, so that 350° and 10° meet at 0°, not at 180°.
float Mix(float from, float to, float t, bool angle) {
    if (angle) {
        float difference = to - from;
        // Rotations may run past a full turn, so whole turns are dropped first: from 10 to 740 is
        // 730, which leaves 10.
        if (difference > 180 || difference < -180) difference = std::fmod(difference, 360.0f);
        // fmod keeps the sign and stays within one turn, so a single correction is enough. From
        // 350 to 10 the difference of -340 becomes 20, and halfway gives 360, the same direction
        // as 0.
        if (difference > 180) difference -= 360;
        if (difference < -180) difference += 360;
        return from + difference * t;
    }
    return from + (to - from) * t;
}

const char* ToText(ParameterType type) {
    switch (type) {
        case ParameterType::Float: return "a float";
        case ParameterType::Integer: return "an integer";
        case ParameterType::Bool: return "a flag";
    }
    return "";
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // The objects go back to their rest values while the old controller is still here, since the
    // plan that Write walks belongs to it. Version 0 means that nothing has been bound yet, so
    // there is nothing to restore.
    if (controller_ && boundVersion_ != 0) Write(controller_->Compiled(), true);
    controller_ = std::move(controller);
    boundVersion_ = 0;
    Reset();
}

// Returns parameters, weights and layers to the controller's starting values but leaves the
// objects and the binding alone. A layer without states gets state -1, which Step and Blend skip.
void Animator::Reset() {
    parameters_.clear();
    weights_.clear();
    shown_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const AnimatorParameter& parameter : controller_->Parameters()) parameters_.push_back(parameter.initial);
    for (const AnimatorLayer& layer : controller_->Layers()) {
        weights_.push_back(layer.weight);
        // Starts at the target weight, so no layer fades in at the beginning.
        shown_.push_back(layer.weight);
        layers_.push_back({.state = layer.states.empty() ? -1 : layer.initialState});
    }
}

void Animator::Rebind() {
    // The rest values are put back before the binding is dropped; otherwise the next Bind would
    // read an animated pose as the rest pose. Parameters and running states are kept.
    if (controller_ && boundVersion_ != 0) Write(controller_->Compiled(), true);
    boundVersion_ = 0;
}

void Animator::OnEnable() { AnimationSystem::Current().Add(*this); }

// Nothing is written or reset, so the objects stay in their last pose and playback goes on from
// there when enabled again.
void Animator::OnDisable() { AnimationSystem::Current().Remove(*this); }

int Animator::LayerIndex(int layer) const {
    if (layer < 0 || layer >= LayerCount()) throw std::out_of_range(Concat("the animator has no layer ", layer));
    return layer;
}

// The index serves both the controller's parameter list and parameters_, which share one order.
// Asking with the wrong type throws rather than converting.
int Animator::ParameterIndex(std::string_view name, ParameterType type) const {
    if (!controller_) throw std::out_of_range(Concat("the animator has no controller, so no parameter \"", name, '"'));
    const int index = controller_->Parameter(name);
    const ParameterType actual = controller_->Parameters()[index].type;
    if (actual != type) {
        throw std::invalid_argument(
            Concat("the animator parameter \"", name, "\" is ", ToText(actual), ", not ", ToText(type)));
    }
    return index;
}

void Animator::SetFloat(std::string_view name, float value) {
    parameters_[ParameterIndex(name, ParameterType::Float)] = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    // A float holds whole numbers exactly up to 16777216; beyond that, neighbouring integers can
    // read back as the same value.
    parameters_[ParameterIndex(name, ParameterType::Integer)] = static_cast<float>(value);
}

void Animator::SetBool(std::string_view name, bool value) {
    parameters_[ParameterIndex(name, ParameterType::Bool)] = value ? 1.0f : 0.0f;
}

float Animator::GetFloat(std::string_view name) const {
    return parameters_[ParameterIndex(name, ParameterType::Float)];
}

int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(parameters_[ParameterIndex(name, ParameterType::Integer)]);
}

bool Animator::GetBool(std::string_view name) const {
    return parameters_[ParameterIndex(name, ParameterType::Bool)] != 0;
}

float Animator::LayerWeight(int layer) const { return weights_[LayerIndex(layer)]; }

// Sets only the goal. The weight in use, shown_, moves towards it in Advance at the pace of the
// layer's weightFade.
void Animator::SetLayerWeight(int layer, float weight) { weights_[LayerIndex(layer)] = Clamp01(weight); }

std::string_view Animator::CurrentState(int layer) const {
    const Playback& playback = layers_[LayerIndex(layer)];
    return playback.state < 0 ? std::string_view() : StateOf(layer, playback.state).name;
}

float Animator::NormalizedTime(int layer) const {
    const Playback& playback = layers_[LayerIndex(layer)];
    if (playback.state < 0) return 0;
    const AnimatorState& state = StateOf(layer, playback.state);
    // Returned as set, without the clamp that SampleTime applies.
    if (state.timeParameter >= 0) return parameters_[state.timeParameter];
    // Goes on past 1 in a looping state: 2.5 is the middle of the third round. StateLength is
    // above 0, so the division holds.
    return playback.time / StateLength(layer, playback.state);
}

bool Animator::IsInTransition(int layer) const { return layers_[LayerIndex(layer)].from >= 0; }

int Animator::LayerOf(std::string_view state, int layer) const {
    if (!controller_) throw std::out_of_range(Concat("the animator has no controller, so no state \"", state, '"'));
    if (layer >= 0) return LayerIndex(layer);
    // Without a given layer, the first one that has a state of this name wins.
    for (layer = 0; layer < LayerCount(); ++layer) {
        if (controller_->FindState(state, layer) >= 0) return layer;
    }
    throw std::out_of_range(Concat("the animator has no state \"", state, '"'));
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    layer = LayerOf(state, layer);
    const int target = controller_->State(state, layer);
    Begin(layer, target, 0);
    // Has to follow Begin, which sets the time to 0. A normalized time of 0.5 in a state of 2 s
    // starts at 1 s.
    layers_[layer].time = normalizedTime * StateLength(layer, target);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
    layer = LayerOf(state, layer);
    Begin(layer, controller_->State(state, layer), seconds);
}

float Animator::StateLength(int layer, int state) const {
    const AnimationClipPtr& clip = StateOf(layer, state).clip;
    const float length = clip ? clip->Length() : 0;
    // A state without motion still takes time, so that exit times mean something.
    return length > 0 ? length : 1;
}

float Animator::SampleTime(int layer, int state, float time) const {
    const AnimatorState& description = StateOf(layer, state);
    const float length = StateLength(layer, state);
    // The parameter takes the place of the playback time: 0.25 in a clip of 2 s samples at 0.5 s,
    // and values outside 0 to 1 stay at the ends.
    if (description.timeParameter >= 0) return Clamp01(parameters_[description.timeParameter]) * length;
    if (description.clip && description.clip->loop) {
        // fmod keeps the sign, and a negative speed runs time below 0: -0.25 in a clip of 1 s
        // becomes 0.75.
        const float wrapped = std::fmod(time, length);
        return wrapped < 0 ? wrapped + length : wrapped;
    }
    return std::clamp(time, 0.0f, length);
}

// Starts a state, at once or with a fade from the current one. A playback remembers one outgoing
// state only, so if C begins while A fades into B, the fade to C starts from B alone and A drops
// out.
void Animator::Begin(int layer, int state, float fade) {
    Playback& playback = layers_[layer];
    if (fade > 0 && playback.state >= 0) {
        // The outgoing state keeps its own time and goes on moving during the fade. It may be the
        // same state as the new one, at a different time.
        playback.from = playback.state;
        playback.fromTime = playback.time;
        playback.faded = 0;
        playback.fadeLength = fade;
    } else {
        playback.from = -1;
    }
    playback.state = state;
    playback.time = 0;
}

void Animator::Step(int layer, float delta) {
    Playback& playback = layers_[layer];
    if (playback.state < 0) return;
    playback.time += delta * StateOf(layer, playback.state).speed;
    if (playback.from >= 0) {
        playback.fromTime += delta * StateOf(layer, playback.from).speed;
        // Counts the size of the step, so that a fade also ends when the animator runs backwards.
        // The speeds of the two states do not affect it.
        playback.faded += std::abs(delta);
        if (playback.faded >= playback.fadeLength) playback.from = -1;
    }
    // A fade runs to its end before the next transition is looked at.
    if (playback.from < 0) FollowTransitions(layer);
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    const float value = parameters_[condition.parameter];
    switch (condition.test) {
        case AnimatorCondition::Test::True: return value != 0;
        case AnimatorCondition::Test::False: return value == 0;
        // The comparison is exact, which suits integers and flags since they are stored as whole
        // floats.
        case AnimatorCondition::Test::Equals: return value == condition.threshold;
        case AnimatorCondition::Test::NotEquals: return value != condition.threshold;
        case AnimatorCondition::Test::Greater: return value > condition.threshold;
        case AnimatorCondition::Test::Less: return value < condition.threshold;
    }
    return false;
}

void Animator::FollowTransitions(int layer) {
    const Playback& playback = layers_[layer];
    const auto& transitions = controller_->Layers()[layer].transitions;
    // Exit times are normalized, so 0.9 in a state of 2 s is reached at 1.8 s, and in a looping
    // state it stays reached afterwards. A transition with neither exit time nor conditions is
    // ready at once, as all_of is true for an empty list.
    const auto ready = [&](const AnimatorTransition& transition) {
        return (!transition.exitTime || NormalizedTime(layer) >= *transition.exitTime) &&
               std::ranges::all_of(transition.conditions, [this](const auto& c) { return Holds(c); });
    };
    // Those from any state go first.
    for (const AnimatorTransition& transition : transitions) {
        if (transition.from != AnimatorTransition::kAnyState) continue;
        // Without this, a condition that stays true would restart the state over and over.
        if (transition.to == playback.state && !transition.toSelf) continue;
        // At most one transition starts per layer and step, and among those ready the earlier in
        // the list wins.
        if (ready(transition)) return Begin(layer, transition.to, transition.duration);
    }
    for (const AnimatorTransition& transition : transitions) {
        if (transition.from == playback.state && ready(transition)) {
            return Begin(layer, transition.to, transition.duration);
        }
    }
}

// Writes only the channels that the clip drives and marks them with the stamp. Other entries hold
// leftovers from earlier calls, so a value counts only if its mark matches.
void Animator::Sample(int layer, int state, float time, std::vector<float>& values, std::uint32_t stamp,
                      std::vector<std::uint32_t>& marks) const {
    const AnimationClipPtr& clip = StateOf(layer, state).clip;
    if (!clip) return;
    const float at = SampleTime(layer, state, time);
    const auto& tracks = clip->Tracks();
    for (const Plan::Sampler& sampler : controller_->Compiled().samplers[layer][state]) {
        values[sampler.channel] = tracks[sampler.track].curve.Evaluate(at);
        marks[sampler.channel] = stamp;
    }
}

void Animator::Blend(int layer, float weight) {
    const Playback& playback = layers_[layer];
    if (playback.state < 0) return;
    const Plan& plan = controller_->Compiled();
    // Fresh stamps make the marks of earlier layers and frames stale without clearing the arrays.
    const std::uint32_t fromStamp = ++stamp_;
    const std::uint32_t toStamp = ++stamp_;
    const bool fading = playback.from >= 0;
    if (fading) Sample(layer, playback.from, playback.fromTime, fromValues_, fromStamp, fromMarks_);
    Sample(layer, playback.state, playback.time, toValues_, toStamp, toMarks_);
    const float fade = fading ? Clamp01(playback.faded / playback.fadeLength) : 1;

    // What one side of a fade leaves alone stays as the layers below have it.
    const auto visit = [&](int channel) {
        // Both states of a fade may drive the same channel. Visiting it twice would apply the
        // weight twice: over 0, a value of 10 at weight 0.5 gives 5, and a second time 7.5.
        if (visited_[channel] == toStamp) return;
        visited_[channel] = toStamp;
        const bool angle = IsAngle(plan.channels[channel].property);
        const float below = result_[channel];
        const float from = fromMarks_[channel] == fromStamp ? fromValues_[channel] : below;
        const float to = toMarks_[channel] == toStamp ? toValues_[channel] : below;
        // The two states are mixed first, then laid over the value below. With below and from at
        // 0, to at 10, and fade and weight both 0.5, the inner mix gives 5 and the result is 2.5.
        result_[channel] = Mix(below, Mix(from, to, fade, angle), weight, angle);
        driven_[channel] = passes_;
    };
    const auto& samplers = plan.samplers[layer];
    if (fading) {
        // The outgoing state's channels are visited too, so one that the new state does not drive
        // glides back to the value below rather than jumping.
        for (const Plan::Sampler& sampler : samplers[playback.from]) visit(sampler.channel);
    }
    for (const Plan::Sampler& sampler : samplers[playback.state]) visit(sampler.channel);
}

void Animator::Bind(const Plan& plan) {
    Object& owner = *Owner();
    targets_.clear();
    for (const ChildPath& path : plan.targets) {
        Ref<Object> target = path.Resolve(owner);
        if (!target) Log::Warning("the animator on \"", owner.name, "\" finds nothing at \"", path.ToText(), '"');
        // A missing target still takes a slot, because channels refer to targets by index; Bind
        // and Write skip the empty ones.
        targets_.push_back(target);
    }

    const std::size_t count = plan.channels.size();
    rest_.assign(count, 0);
    for (std::size_t c = 0; c < count; ++c) {
        const Plan::Channel& channel = plan.channels[c];
        const Ref<Object>& target = targets_[channel.target];
        if (!target) continue;
        const int property = static_cast<int>(channel.property);
        if (channel.property == AnimatedProperty::Active) {
            // The rest value is whatever the object has at this moment. It serves as the base
            // under the layers and as the pose to return to.
            rest_[c] = target->IsActiveSelf() ? 1 : 0;
        } else if (property >= static_cast<int>(AnimatedProperty::ScaleX)) {
            rest_[c] = target->LocalScale()[property - static_cast<int>(AnimatedProperty::ScaleX)];
        } else if (IsAngle(channel.property)) {
            rest_[c] = target->LocalEulerAngles()[property - static_cast<int>(AnimatedProperty::RotationX)];
        } else {
            // PositionX is 0 in the enum, so the property is itself the axis index; scale and
            // rotation have to subtract their first entry.
            rest_[c] = target->LocalPosition()[property];
        }
    }
    result_.assign(count, 0);
    fromValues_.assign(count, 0);
    toValues_.assign(count, 0);
    fromMarks_.assign(count, 0);
    toMarks_.assign(count, 0);
    visited_.assign(count, 0);
    driven_.assign(count, 0);
    // No channel counts as driven in the pass before this binding's first.
    passes_ = std::max<std::uint64_t>(passes_, 1);
    boundVersion_ = plan.version;

    // A controller that changed since the animator began keeps what still fits.
    for (std::size_t p = parameters_.size(); p < controller_->Parameters().size(); ++p) {
        parameters_.push_back(controller_->Parameters()[p].initial);
    }
    for (std::size_t layer = weights_.size(); layer < controller_->Layers().size(); ++layer) {
        const AnimatorLayer& added = controller_->Layers()[layer];
        weights_.push_back(added.weight);
        shown_.push_back(added.weight);
        layers_.push_back({.state = added.states.empty() ? -1 : added.initialState});
    }
}

void Animator::Write(const Plan& plan, bool restOnly) {
    // A channel is written in the pass that drives it and in the one after, when result_ holds its
    // rest value again. Driven last in pass 7, it returns to rest in pass 8 and is left to other
    // code from pass 9.
    const auto wanted = [&](std::size_t c) { return restOnly || driven_[c] == passes_ || driven_[c] + 1 == passes_; };
    const auto value = [&](std::size_t c) { return restOnly ? rest_[c] : result_[c]; };

    std::size_t c = 0;
    while (c < plan.channels.size()) {
        const int target = plan.channels[c].target;
        const Ref<Object> object = targets_[target];
        Vector3 position, angles, scale;
        bool hasPosition = false, hasAngles = false, hasScale = false;
        int anglesSet = 0;
        // Channels of one target are gathered as long as they are adjacent, so that position,
        // scale and rotation are each set once per run and not once per axis.
        for (; c < plan.channels.size() && plan.channels[c].target == target; ++c) {
            // Skips inside the loop so that c still moves on; leaving the loop here would keep the
            // outer one at the same channel.
            if (!object || !wanted(c)) continue;
            const int property = static_cast<int>(plan.channels[c].property);
            switch (plan.channels[c].property) {
                case AnimatedProperty::PositionX:
                case AnimatedProperty::PositionY:
                case AnimatedProperty::PositionZ:
                    // Read at the first driven axis only, so that the axes left out keep their
                    // present value and those already filled in are not overwritten.
                    if (!std::exchange(hasPosition, true)) position = object->LocalPosition();
                    position[property] = value(c);
                    break;
                case AnimatedProperty::RotationX:
                case AnimatedProperty::RotationY:
                case AnimatedProperty::RotationZ:
                    hasAngles = true;
                    angles[property - static_cast<int>(AnimatedProperty::RotationX)] = value(c);
                    // One bit per axis, 1 for x, 2 for y and 4 for z, so 7 means that all three
                    // are driven.
                    anglesSet |= 1 << (property - static_cast<int>(AnimatedProperty::RotationX));
                    break;
                case AnimatedProperty::ScaleX:
                case AnimatedProperty::ScaleY:
                case AnimatedProperty::ScaleZ:
                    if (!std::exchange(hasScale, true)) scale = object->LocalScale();
                    scale[property - static_cast<int>(AnimatedProperty::ScaleX)] = value(c);
                    break;
                // Takes effect right away, before the position, scale and rotation gathered for
                // the same run are set.
                case AnimatedProperty::Active: object->SetActive(value(c) >= 0.5f); break;
            }
        }
        if (!object) continue;
        if (hasPosition) object->SetLocalPosition(position);
        if (hasScale) object->SetLocalScale(scale);
        if (hasAngles) {
            // Only an axis that is not driven needs the present angles, which reading back may have changed.
            if (anglesSet != 7) {
                const Vector3 present = object->LocalEulerAngles();
                for (int axis = 0; axis < 3; ++axis) {
                    // The shift binds tighter than the &, so this tests one bit: with x and z
                    // driven, the mask is 5 and only y is taken from the object.
                    if (!(anglesSet & 1 << axis)) angles[axis] = present[axis];
                }
            }
            object->SetLocalRotation(Normalized(Quaternion::Euler(angles)));
        }
    }
}

void Animator::Advance(float delta) {
    if (!controller_) return;
    const Plan& plan = controller_->Compiled();
    // Comes before any layer is stepped, since Bind also adds the parameters and layers that a
    // changed controller has gained.
    if (boundVersion_ != plan.version) Bind(plan);
    ++passes_;

    for (int layer = 0; layer < LayerCount(); ++layer) Step(layer, delta * speed);
    // Each frame starts again from the rest values; blending onto the previous result would let
    // partial weights pile up from frame to frame.
    result_ = rest_;
    for (int layer = 0; layer < LayerCount(); ++layer) {
        const float fade = controller_->Layers()[layer].weightFade;
        float& shown = shown_[layer];
        // With a weightFade of 0.25 s, a scaled step of 0.05 s moves the weight by 0.2. Without a
        // fade the step is 1, the whole way between 0 and 1.
        const float step = fade > 0 ? delta * speed / fade : 1;
        // min and max stop the weight at its goal, whichever side it comes from.
        shown =
            shown < weights_[layer] ? std::min(shown + step, weights_[layer]) : std::max(shown - step, weights_[layer]);
        // A layer at weight 0 is not sampled, yet its states and transitions were stepped above,
        // so it is up to date when it fades in.
        if (shown > 0) Blend(layer, shown);
    }
    Write(plan, false);
}

}  // namespace engine
