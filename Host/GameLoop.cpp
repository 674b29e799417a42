#include "Host/GameLoop.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <unistd.h>

#include <cmath>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"
#include "Host/Window.h"

namespace host {

namespace {

/// A frame whose game part alone takes longer than this stalls the game visibly; with `--verbose`, each one is
/// logged. The drawing is left out, as its cost is much the same in every frame.
constexpr double kSlowFrameMs = 50;

/// Milliseconds since the kernel started this process, before the libraries were loaded; to within the kernel's clock
/// tick (10 ms as a rule). Negative when that cannot be told.
double MsSinceLaunch() {
    std::ifstream file("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The program's name, in parentheses, may hold spaces; the start time is the 20th field after it.
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) return -1;
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string field;
    for (int i = 0; i < 19 && fields >> field;) ++i;
    unsigned long long ticks = 0;
    timespec now{};
    if (!(fields >> ticks) || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
    return (now.tv_sec + now.tv_nsec * 1e-9 - static_cast<double>(ticks) / sysconf(_SC_CLK_TCK)) * 1000;
}

bool ShowsAnything(const engine::DrawList& picture) {
    return !picture.meshes.empty() || !picture.worldSheets.empty() || !picture.screenSheets.empty();
}

}  // namespace

GameLoop::GameLoop(Window& window, engine::Runtime& runtime) : window_(window), runtime_(runtime) {}

void GameLoop::Run(const std::function<bool()>& interrupted) {
    lastFrame_ = Clock::now();
    while (!interrupted()) {
        events_.SetLayout(window_.Size(), window_.DrawableSize());
        for (SDL_Event event; SDL_PollEvent(&event);) events_.Handle(event);
        if (events_.QuitRequested()) return;

        if (events_.Minimised() != paused_) {
            paused_ = events_.Minimised();
            runtime_.SetPaused(paused_);
            // The time spent minimised is no frame's time.
            lastFrame_ = Clock::now();
        }
        if (paused_) {
            SDL_WaitEventTimeout(nullptr, 250);
        } else {
            RunFrame();
        }
    }
}

void GameLoop::RunFrame() {
    const Clock::time_point start = Clock::now();
    const float elapsed = std::chrono::duration<float>(start - lastFrame_).count();
    lastFrame_ = start;

    runtime_.Frame(events_.TakeFrame(elapsed), &picture_);
    const Clock::time_point drawing = Clock::now();
    Draw();
    window_.Present();
    Play();
    Report(start, drawing);

    // The game may change its wishes in any frame.
    const engine::Application& application = engine::Application::Current();
    const bool verticalSync = application.verticalSyncCount > 0;
    if (verticalSync != verticalSync_) window_.SetVerticalSync(verticalSync_ = verticalSync);
    const double now = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    const double sleep = pacer_.SleepAfterFrame(now, verticalSync ? 0 : application.targetFrameRate);
    if (sleep > 0) std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
}

void GameLoop::Report(Clock::time_point start, Clock::time_point drawing) {
    ++frames_;
    const auto ms = [](Clock::duration span) { return std::chrono::round<std::chrono::milliseconds>(span).count(); };
    const Clock::time_point end = Clock::now();
    if (!pictureShown_ && ShowsAnything(picture_)) {
        pictureShown_ = true;
        engine::Log::Info("first picture shown ", std::lround(MsSinceLaunch()), " ms after launch, in frame ", frames_);
    }
    if (ms(drawing - start) > kSlowFrameMs) {
        engine::Log::Info("slow frame ", frames_, ": ", ms(end - start), " ms, ", ms(drawing - start),
                          " ms of it in the game and ", ms(end - drawing), " ms drawing");
    }
}

void GameLoop::Draw() {
    const engine::Vector2Int drawable = window_.DrawableSize();
    const PixelRect& area = events_.Area();
    // The side bars stay black; the renderer clears and fills the game area.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawable.x, drawable.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    renderer_.Draw(picture_, {area.x, area.y, area.width, area.height});
}

void GameLoop::Play() {
    audio_.Play(runtime_.Sounds());
    rumble_.Play(runtime_.Rumble());
}

}  // namespace host
