#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Strings.h"
#include "Engine/Scene/Component.h"

namespace tests {

/// A component that writes "label step" to one journal for each step and notice that it gets.
class Recorder : public engine::Component {
public:
    explicit Recorder(std::string label = "") : label(std::move(label)) {}

    /// Empties the journal and returns what it held.
    static std::vector<std::string> Take() { return std::exchange(journal, {}); }

    void OnCreate() override { Write("create"); }
    void OnEnable() override { Write("enable"); }
    void OnStart() override { Write("start"); }
    void OnPhysicsStep() override { Write("physics"); }
    void OnFrame() override { Write("frame"); }
    void OnLateFrame() override { Write("late"); }
    void OnPause(bool paused) override { Write(paused ? "pause" : "resume"); }
    void OnQuit() override { Write("quit"); }
    void OnDisable() override { Write("disable"); }
    void OnDestroy() override { Write("destroy"); }

    void Write(std::string_view what) const { journal.push_back(engine::Concat(label, ' ', what)); }

    /// Shared by every recorder.
    static inline std::vector<std::string> journal;

    std::string label;
};

}  // namespace tests
