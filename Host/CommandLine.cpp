#include "Host/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <filesystem>
#include <sstream>

namespace host {

namespace {

std::optional<int> ParseDimension(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > 16384) return {};
    return value;
}

}  // namespace

std::optional<engine::Vector2Int> ParseSize(std::string_view text) {
    const std::size_t separator = text.find('x');
    if (separator == std::string_view::npos) return {};
    const std::optional<int> width = ParseDimension(text.substr(0, separator));
    const std::optional<int> height = ParseDimension(text.substr(separator + 1));
    if (!width || !height) return {};
    return engine::Vector2Int{*width, *height};
}

std::string DefaultDataFolder(std::string_view xdgDataHome, std::string_view home) {
    // By the XDG convention, a relative value is to be ignored.
    if (!xdgDataHome.empty() && xdgDataHome.front() == '/') return std::filesystem::path(xdgDataHome) / "brickstead";
    if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / "brickstead";
    return {};
}

CommandLine ParseCommandLine(int argc, const char* const* argv, std::string_view program,
                             std::string defaultDataFolder) {
    CommandLine result;
    Options& options = result.options;
    options.dataFolder = std::move(defaultDataFolder);
    std::string size = std::to_string(options.size.x) + "x" + std::to_string(options.size.y);

    CLI::App app{"", std::string(program)};
    app.failure_message([](const CLI::App* app, const CLI::Error& error) {
        return app->get_name() + ": " + error.what() + "\n\n" + app->help();
    });
    app.add_option("--data-dir", options.dataFolder, "Folder of the saved values (default: " + options.dataFolder + ")")
        ->option_text("DIR");
    app.add_option("--size", size, "Window size in window units (default: " + size + ")")
        ->option_text("WxH")
        ->check(CLI::Validator(
            [](const std::string& text) {
                return ParseSize(text) ? std::string() : "expected WIDTHxHEIGHT, such as 540x960";
            },
            ""));
    app.add_flag("--verbose", options.verbose, "Log everything to the terminal, not only errors");

    try {
        app.parse(argc, argv);
        if (options.dataFolder.empty())
            throw CLI::ValidationError("--data-dir", "there is no home folder to default to");
    } catch (const CLI::Error& error) {
        std::ostringstream output, errors;
        // Help exits at once as a success; every kind of unusable command line exits as a usage error.
        result.exitStatus = app.exit(error, output, errors) == 0 ? 0 : 2;
        result.output = output.str();
        result.errors = errors.str();
        return result;
    }
    options.size = *ParseSize(size);
    return result;
}

}  // namespace host
