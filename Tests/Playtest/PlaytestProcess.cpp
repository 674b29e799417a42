/*
 * Runs the play tester as a child process and collects what it prints, then gives tests access to
 * what it left on disk. Play reads the child's output through one pipe, cuts it into lines stamped
 * with their arrival time, and uses the same loop to decide when to send SIGKILL. The fixture
 * gives each test a folder, builds arguments that point into it, and reads the saved values back
 * from the database there.
 */
#include "PlaytestProcess.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <stdexcept>

namespace tests {

namespace fs = std::filesystem;

// Counts lines, not occurrences: a line that holds the text twice adds 1, and an empty text
// matches every line.
int Outcome::Count(const std::string& text) const {
    int count = 0;
    for (const std::string& line : lines) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

std::string Outcome::Output() const {
    std::string output;
    for (const std::string& line : lines) output += line + "\n";
    return output;
}

Outcome Play(const std::vector<std::string>& arguments, const std::optional<Kill>& ending) {
    using Clock = std::chrono::steady_clock;
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
    // The child is reaped only by the waitpid at the end, so its process id cannot be reused while
    // the loop may still send a kill.
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipe[1], STDOUT_FILENO);
        dup2(pipe[1], STDERR_FILENO);
        close(pipe[0]);
        close(pipe[1]);
        std::vector<char*> argv{const_cast<char*>(PLAYTEST_PROGRAM)};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(PLAYTEST_PROGRAM, argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied
        // from the test process; the caller sees status 127.
        _exit(127);
    }
    // The parent must give up its own write end, or read would never report the end of the output
    // and the loop would not finish.
    close(pipe[1]);
    Outcome run;
    const Clock::time_point start = Clock::now();
    // The moment of the kill, once it is known: from the start for a kill by time alone.
    std::optional<Clock::time_point> deadline;
    if (ending && ending->at.empty()) deadline = start + ending->after;
    if (ending && !ending->at.empty() && ending->latest.count() > 0) deadline = start + ending->latest;
    bool seen = false;
    std::string pending;
    char buffer[4096];
    // Ends at end of file or a read error, not at the kill, so lines still in the pipe after a
    // kill are collected too.
    for (;;) {
        if (deadline && !run.killed && Clock::now() >= *deadline) {
            kill(child, SIGKILL);
            run.killed = true;
        }
        // -1 lets poll block without limit, when no deadline is known or the kill is already sent.
        int wait = -1;
        if (deadline && !run.killed) {
            // Rounded up: 0.4 ms left waits 1 ms, where 0 would spin until the deadline. The max
            // covers a deadline that has just passed, as a negative wait would block forever.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
            wait = static_cast<int>(std::max<long long>(0, left.count()));
        }
        pollfd readable{.fd = pipe[0], .events = POLLIN, .revents = 0};
        const int ready = poll(&readable, 1, wait);
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) continue;
        const ssize_t got = read(pipe[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        pending.append(buffer, static_cast<std::size_t>(got));
        // One read may bring several lines or part of one: "ab\ncd" yields the line "ab" and keeps
        // "cd" for the next read.
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            run.lines.push_back(pending.substr(0, end));
            run.seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
            if (ending && !ending->at.empty() && !seen && !run.killed &&
                run.lines.back().find(ending->at) != std::string::npos) {
                seen = run.aimed = true;
                // The earlier moment wins: with `after` 100 ms and `latest` 5 s, a match at 4.95 s
                // still kills at 5 s.
                deadline = std::min(Clock::now() + ending->after, deadline.value_or(Clock::time_point::max()));
            }
        }
    }
    // Output cut off in mid-line, as by a kill, counts as a last line.
    if (!pending.empty()) {
        run.lines.push_back(pending);
        run.seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

nlohmann::json ReadReport(const fs::path& path) {
    std::ifstream file(path);
    return file ? nlohmann::json::parse(file) : nlohmann::json{{"levels", nlohmann::json::array()}};
}

PlaytestFolderTest::PlaytestFolderTest() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps apart runs of the same test from other builds on the machine, which share the folder.
    std::string name = std::string(test->test_suite_name()) + "-" + test->name();
    // Names of parameterized tests contain slashes, which would make nested folders:
    // "Shops/PlaytestShopCampaignTest" becomes "Shops-PlaytestShopCampaignTest".
    std::ranges::replace(name, '/', '-');
    folder = fs::path(testing::TempDir()) / ("brickstead-playtest-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
}

PlaytestFolderTest::~PlaytestFolderTest() {
    if (!HasFailure()) fs::remove_all(folder);
}

std::vector<std::string> PlaytestFolderTest::Arguments(int levels, const std::string& report,
                                                       const std::vector<std::string>& more) const {
    std::vector<std::string> arguments{
        "--data-dir", (folder / "data").string(), "--levels", std::to_string(levels), "--seed", "7",
        "--report",   (folder / report).string()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

engine::PreferenceMap PlaytestFolderTest::SavedValues() const {
    engine::PreferenceDatabase database(Prefs().string());
    return database.Open();
}

std::optional<engine::PreferenceValue> PlaytestFolderTest::SavedValue(const std::string& key) const {
    const engine::PreferenceMap values = SavedValues();
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

int PlaytestFolderTest::Saved(const std::string& key) const {
    const auto value = SavedValue(key);
    // Throws std::bad_variant_access when the key holds a value of another type.
    return value ? std::get<int>(*value) : 0;
}

}  // namespace tests
