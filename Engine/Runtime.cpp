/*
 * Builds the engine's services as one heap block and drives them through a frame in a fixed order.
 * Time and input come first, then as many physics steps as are due, then events, frame handlers,
 * scheduler, animation and navigation, late handlers and layout. The picture is drawn after these,
 * and only on request. Sound, rumble and preferences are closed last, so they take in what the
 * handlers asked for.
 */
#include "Engine/Runtime.h"

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/Haptics.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Scene/World.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/CanvasSystem.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Gui.h"

namespace engine {

struct Runtime::Systems {
    explicit Systems(Settings settings)
        : application(std::move(settings)),
          preferences(application.settings.dataFolder),
          dataFolder(application.settings.dataFolder) {}

    // Members are built from the top down and destroyed from the bottom up. The application must
    // precede the preferences and data folder, which read their path from the settings moved into
    // it.
    Application application;
    Time time;
    Input input;

    // Before the world, so that components still reach them while the world closes.
    Preferences preferences;
    DataFolder dataFolder;
    Audio audio;
    Haptics haptics;
    AnimationSystem animation;
    NavMesh navMesh;
    CanvasSystem canvases;
    EventSystem events;
    Gui gui;
    Physics physics;
    Graphics graphics;

    Scheduler scheduler;
    World world;
};

Runtime::Runtime(Settings settings) : systems_(std::make_unique<Systems>(std::move(settings))) {
    systems_->graphics.drawnMatrix = [&physics = systems_->physics](const Object& object) {
        return physics.DrawnMatrix(object);
    };
    Random::Seed(systems_->application.settings.seed);
    // Makes the screen size known before the first frame.
    systems_->input.BeginFrame({.screen = systems_->application.settings.screen});
}

// Empties the world while systems_ still points to the services, which components may use as they
// close.
Runtime::~Runtime() { systems_->world.Clear(); }

void Runtime::Frame(const FrameInput& input, DrawList* picture) {
    Systems& s = *systems_;

    s.time.BeginFrame(input.elapsed);
    s.input.BeginFrame(input);
    s.application.frameBegan.Send();
    s.world.RunPendingStarts();

    // May run no step or several. Pending starts run before each one, so a component added by a
    // handler in one step is started before the next.
    while (s.time.NextPhysicsStep()) {
        s.world.RunPendingStarts();
        s.world.Run(Step::Physics, &Component::OnPhysicsStep);
        s.physics.Simulate();
        s.physics.SendEvents();
    }
    s.events.Dispatch(input);

    s.world.RunPendingStarts();
    s.world.Run(Step::Frame, &Component::OnFrame);
    s.scheduler.RunDue();
    s.animation.Update(Time::Delta());
    s.navMesh.Update(Time::Delta());

    s.world.RunPendingStarts();
    s.world.Run(Step::LateFrame, &Component::OnLateFrame);
    s.world.EndFrame();
    s.canvases.Layout(input.screen);

    if (picture) Draw(*picture);
    s.audio.EndFrame();
    s.haptics.EndFrame(Time::RealNow());
    s.preferences.Commit();
}

std::span<const SoundRequest> Runtime::Sounds() const { return systems_->audio.Requests(); }

std::span<const int> Runtime::Rumble() const { return systems_->haptics.Pulses(); }

void Runtime::Draw(DrawList& picture) {
    Systems& s = *systems_;

    picture.Clear();
    if (Application::IsEditor()) s.world.Run(Step::Gizmos, &Component::OnGizmos);
    s.graphics.Draw(picture);
    s.animation.Draw(picture);
    s.canvases.Draw(picture);
    s.animation.DrawOverlays(picture);
    s.gui.Begin(Input::ScreenSize());
    s.world.Run(Step::Gui, &Component::OnGui);
    s.gui.End(picture.screenSheets);
}

void Runtime::SetPaused(bool paused) { systems_->world.SendPause(paused); }

void Runtime::Quit() {
    // Handlers run first, so that preferences they change are still saved.
    systems_->world.Run(Step::Quit, &Component::OnQuit);
    systems_->preferences.Commit();
}

}  // namespace engine
