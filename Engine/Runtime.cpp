#include "Engine/Runtime.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Scene/World.h"

namespace engine {

struct Runtime::Systems {
    explicit Systems(Settings settings) : application(std::move(settings)) {}

    Application application;
    Time time;
    Input input;

    Scheduler scheduler;
    // Before the world, so that renderers can leave it while the world is cleared.
    Graphics graphics;
    World world;
};

Runtime::Runtime(Settings settings) : systems_(std::make_unique<Systems>(std::move(settings))) {
    Random::Seed(systems_->application.settings.seed);
    systems_->input.BeginFrame({.screen = systems_->application.settings.screen});
}

Runtime::~Runtime() { systems_->world.Clear(); }

void Runtime::Frame(const FrameInput& input, DrawList* picture) {
    Systems& s = *systems_;

    s.time.BeginFrame(input.elapsed);
    s.input.BeginFrame(input);
    s.application.frameBegan.Send();
    s.world.RunPendingStarts();

    while (s.time.NextPhysicsStep()) {
        s.world.RunPendingStarts();
        s.world.Run(Step::Physics, &Component::OnPhysicsStep);
    }

    s.world.RunPendingStarts();
    s.world.Run(Step::Frame, &Component::OnFrame);
    s.scheduler.RunDue();

    s.world.RunPendingStarts();
    s.world.Run(Step::LateFrame, &Component::OnLateFrame);
    s.world.EndFrame();

    if (picture) Draw(*picture);
}

void Runtime::Draw(DrawList& picture) {
    Systems& s = *systems_;

    picture.Clear();
    if (Application::IsEditor()) s.world.Run(Step::Gizmos, &Component::OnGizmos);
    s.graphics.Draw(picture);

    s.world.Run(Step::Gui, &Component::OnGui);
}

void Runtime::SetPaused(bool paused) { systems_->world.SendPause(paused); }

void Runtime::Quit() { systems_->world.Run(Step::Quit, &Component::OnQuit); }

}  // namespace engine
