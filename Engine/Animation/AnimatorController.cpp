/*
 * Builds a controller's parameters, layers, states and transitions by name, and compiles the
 * tracks of its clips into a plan of channels and samplers. Names are turned into indices at the
 * call, so a parameter, state or layer must be added before anything refers to it. Edits after
 * construction pass through `Layer` or `Changed`, which give the controller a new version;
 * `Compiled` rebuilds its cached plan when the versions differ. The builders returned for
 * transitions write back into the controller that made them, which must outlive them.
 */
#include "Engine/Animation/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Strings.h"

namespace engine {

// Needs no `Changed`: `version_` starts at 1 or more while the empty plan carries 0, so the first
// `Compiled` builds in any case. Layers are only ever appended, so layer 0, the default of the
// adding methods, always exists.
AnimatorController::AnimatorController() { layers_.push_back({.name = "Base"}); }

AnimatorController& AnimatorController::AddParameter(std::string name, ParameterType type, float initial) {
    // Lookups go by name alone, so a name is taken whatever the type of the parameter that holds
    // it.
    if (FindParameter(name) >= 0) throw std::invalid_argument(Concat("the parameter \"", name, "\" exists already"));
    parameters_.push_back({std::move(name), type, initial});
    Changed();
    return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string name, float initial) {
    return AddParameter(std::move(name), ParameterType::Float, initial);
}

AnimatorController& AnimatorController::AddInteger(std::string name, int initial) {
    // Floats hold whole numbers exactly up to 16777216; 16777217 would be stored as 16777216.
    return AddParameter(std::move(name), ParameterType::Integer, static_cast<float>(initial));
}

AnimatorController& AnimatorController::AddBool(std::string name, bool initial) {
    return AddParameter(std::move(name), ParameterType::Bool, initial ? 1.0f : 0.0f);
}

int AnimatorController::AddLayer(std::string name, float weight, float weightFade) {
    // A weight of 1.5 is kept as 1, and a negative fade becomes 0, which shows new weights at
    // once.
    layers_.push_back({.name = std::move(name), .weight = Clamp01(weight), .weightFade = std::max(weightFade, 0.0f)});
    Changed();
    return static_cast<int>(layers_.size()) - 1;
}

// Counts as a change on every call, since the caller may write through the reference. A later
// `AddLayer` can move the layers and leave that reference dangling.
AnimatorLayer& AnimatorController::Layer(int layer) {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
        throw std::out_of_range(Concat("the animator has no layer ", layer));
    }
    Changed();
    return layers_[layer];
}

AnimatorController& AnimatorController::AddState(std::string name, AnimationClipPtr clip, float speed, int layer) {
    if (FindState(name, layer) >= 0) throw std::invalid_argument(Concat("the state \"", name, "\" exists already"));
    // A layer out of range passes the test above, because `FindState` answers -1 for it too;
    // `Layer` is what throws then.
    Layer(layer).states.push_back({.name = std::move(name), .clip = std::move(clip), .speed = speed});
    return *this;
}

AnimatorController& AnimatorController::DriveTime(std::string_view state, std::string_view parameter, int layer) {
    const int index = Parameter(parameter);
    if (parameters_[index].type != ParameterType::Float) {
        throw std::invalid_argument(Concat("the parameter \"", parameter, "\" is not a float"));
    }
    // Both names are resolved before `Layer` is called, so a failed lookup leaves the controller
    // and its version as they were.
    const int target = State(state, layer);
    Layer(layer).states[target].timeParameter = index;
    return *this;
}

AnimatorController& AnimatorController::SetInitialState(std::string_view state, int layer) {
    const int target = State(state, layer);
    Layer(layer).initialState = target;
    return *this;
}

AnimatorController::TransitionBuilder AnimatorController::AddTransition(std::string_view from, std::string_view to,
                                                                        int layer) {
    const int source = State(from, layer);
    const int target = State(to, layer);
    auto& transitions = Layer(layer).transitions;
    transitions.push_back({.from = source, .to = target});
    // The builder gets a position, not a reference, because adding further transitions may
    // reallocate the vector.
    return {*this, layer, transitions.size() - 1};
}

AnimatorController::TransitionBuilder AnimatorController::AddTransitionFromAny(std::string_view to, int layer) {
    const int target = State(to, layer);
    auto& transitions = Layer(layer).transitions;
    transitions.push_back({.from = AnimatorTransition::kAnyState, .to = target});
    return {*this, layer, transitions.size() - 1};
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindState(std::string_view name, int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
    const auto& states = layers_[layer].states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::Parameter(std::string_view name) const {
    const int index = FindParameter(name);
    if (index < 0) throw std::out_of_range(Concat("the animator has no parameter \"", name, '"'));
    return index;
}

int AnimatorController::State(std::string_view name, int layer) const {
    const int index = FindState(name, layer);
    if (index < 0) throw std::out_of_range(Concat("the animator has no state \"", name, "\" in layer ", layer));
    return index;
}

// Versions come from one counter shared by all controllers, so an equal version means an unchanged
// controller. The returned reference stays valid, but a rebuild replaces the contents behind it.
const AnimatorController::Plan& AnimatorController::Compiled() const {
    if (plan_.version == version_) return plan_;
    Plan plan;
    plan.version = version_;

    const auto targetIndex = [&](const ChildPath& path) {
        const auto found = std::ranges::find(plan.targets, path);
        if (found != plan.targets.end()) return static_cast<int>(found - plan.targets.begin());
        plan.targets.push_back(path);
        return static_cast<int>(plan.targets.size()) - 1;
    };
    for (const AnimatorLayer& layer : layers_) {
        for (const AnimatorState& state : layer.states) {
            if (!state.clip) continue;
            for (const AnimationClip::Track& track : state.clip->Tracks()) {
                const Plan::Channel channel{targetIndex(track.target), track.property};
                // Tracks of different states that animate the same property of the same target
                // share a channel: two clips that both move one axis give one channel and two
                // samplers.
                const bool known = std::ranges::any_of(plan.channels, [&](const Plan::Channel& c) {
                    return c.target == channel.target && c.property == channel.property;
                });
                if (!known) plan.channels.push_back(channel);
            }
        }
    }
    // Grouped by target, so that the axes of one object are written together.
    std::ranges::sort(plan.channels, {}, [](const Plan::Channel& c) { return std::pair(c.target, c.property); });

    // Samplers need a second pass because the sort above moves channels: with (target, property)
    // pairs found as (0, 5), (1, 2), (0, 3), the last ends up at index 1. Both passes walk the
    // same tracks, so each lookup here finds its target and channel.
    for (const AnimatorLayer& layer : layers_) {
        auto& byState = plan.samplers.emplace_back();
        for (const AnimatorState& state : layer.states) {
            // Added before the clip is tested, so that a state without one still has an empty list
            // and state indices keep matching.
            auto& samplers = byState.emplace_back();
            if (!state.clip) continue;
            const auto& tracks = state.clip->Tracks();
            for (std::size_t t = 0; t < tracks.size(); ++t) {
                const int target = targetIndex(tracks[t].target);
                const auto channel = std::ranges::find_if(plan.channels, [&](const Plan::Channel& c) {
                    return c.target == target && c.property == tracks[t].property;
                });
                samplers.push_back({static_cast<int>(channel - plan.channels.begin()), static_cast<int>(t)});
            }
        }
    }
    // Stored only when complete; if building throws, the former plan and its version remain.
    plan_ = std::move(plan);
    return plan_;
}

// Finds the transition anew for each builder call, and through `Layer` raises the version each
// time.
AnimatorTransition& AnimatorController::TransitionBuilder::Transition() const {
    return owner_.Layer(layer_).transitions[index_];
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::When(std::string_view parameter,
                                                                                   AnimatorCondition::Test test,
                                                                                   float threshold) {
    // The index stays right later on, since parameters are only appended.
    const int index = owner_.Parameter(parameter);
    Transition().conditions.push_back({index, test, threshold});
    return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::WhenEquals(std::string_view parameter,
                                                                                         int value) {
    return When(parameter, AnimatorCondition::Test::Equals, static_cast<float>(value));
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::WhenGreater(std::string_view parameter,
                                                                                          float value) {
    return When(parameter, AnimatorCondition::Test::Greater, value);
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::WhenLess(std::string_view parameter,
                                                                                       float value) {
    return When(parameter, AnimatorCondition::Test::Less, value);
}

// Replaces the default of 0.1 seconds; a negative length becomes 0, a cut.
AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::Fade(float seconds) {
    Transition().duration = std::max(seconds, 0.0f);
    return *this;
}

// Not limited to 1: with a looping clip, 2 waits until it has played through twice.
AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::AfterExitTime(float normalizedTime) {
    Transition().exitTime = normalizedTime;
    return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::AllowSelf() {
    Transition().toSelf = true;
    return *this;
}

}  // namespace engine
