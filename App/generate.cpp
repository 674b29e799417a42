/*
 * Runs the chosen generators against one shared `Generation`, prints its log, then either reports
 * the stale paths or commits the result.
 */
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "Other/Editor/Generation.h"
#include "Other/Editor/Generators.h"

// Rewrites the project's generated sources. With --check it only lists the files that are out of date, and fails
// when there are any.
int main(int argc, char** argv) {
    try {
        CLI::App app("Regenerates the generated sources of the project.");
        std::filesystem::path project = std::filesystem::current_path();
        std::vector<std::string> names;
        bool check = false;
        app.add_option("--project", project, "The project folder (default: the current folder)")
            ->check(CLI::ExistingDirectory);
        app.add_flag("--check", check, "Change nothing; fail when a generated file is out of date");
        app.add_option("generators", names, "Generators to run (default: all)");
        // On `--help` or a bad argument this macro returns from `main` itself with the parser's
        // exit code, so no generator has run by then.
        CLI11_PARSE(app, argc, argv);

        Generation generation(project);
        for (const Generator& generator : Generators()) {
            // Generators run in the order of `Generators()`, whatever order the names came in, and
            // a name given twice still runs its generator once.
            if (names.empty() || std::ranges::find(names, generator.name) != names.end()) generator.run(generation);
        }
        for (const std::string& line : generation.LogLines()) fmt::print("{}\n", line);
        if (check) {
            const std::vector<std::string> stale = generation.Stale();
            for (const std::string& path : stale) fmt::print("out of date: {}\n", path);
            // Returning here keeps `--check` from ever reaching `Commit`.
            return stale.empty() ? 0 : 1;
        }
        for (const std::string& path : generation.Commit()) fmt::print("rewrote {}\n", path);
    } catch (const std::exception& error) {
        // The message goes to stderr, apart from the listed paths; the exit code 1 is the same as
        // for stale files.
        fmt::print(stderr, "generate: {}\n", error.what());
        return 1;
    }
    return 0;
}
