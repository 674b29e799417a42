/*
 * Turns the program's arguments into options, or into an exit status with the text to print. The
 * small parsers return empty on bad input and serve twice: as validators while CLI11 reads the
 * arguments, and afterwards to convert the accepted texts. Nothing is printed and the process is
 * not ended here; that is left to the caller.
 */
#include "Host/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <sstream>

namespace host {

namespace {

// from_chars stops at the first character that is not part of the number, so the end must be
// checked too: "540px" reads 540 but is refused. Empty text fails as an error.
std::optional<int> ParseDimension(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > 16384) return {};
    return value;
}

std::string Joined(const std::vector<std::string>& names, std::string_view separator = ", ") {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : std::string(separator)) + name;
    return text;
}

}  // namespace

// Splits at the first '=', so "NewMeta=2" gives the key NewMeta and 2, while "NewMeta=2=3" fails
// because "2=3" is not read to its end. Negative numbers are accepted; a key that is not in `keys`
// is refused.
std::optional<std::pair<std::string, int>> ParseRemoteValue(std::string_view text,
                                                            const std::vector<std::string>& keys) {
    const std::size_t separator = text.find('=');
    if (separator == std::string_view::npos) return {};
    const std::string_view key = text.substr(0, separator);
    const std::string_view number = text.substr(separator + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || error != std::errc() || end != number.data() + number.size()) return {};
    if (std::ranges::find(keys, key) == keys.end()) return {};
    return std::pair{std::string(key), value};
}

// Splits at the first 'x'; in "540x960x2" the height text is "960x2", which ParseDimension
// refuses.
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

CommandLine ParseCommandLine(int argc, const char* const* argv, std::string_view program, std::string defaultDataFolder,
                             const Choices& choices) {
    CommandLine result;
    Options& options = result.options;
    options.dataFolder = std::move(defaultDataFolder);
    // Built from the field's own default, so the help text and the value used without --size
    // agree, and both cases take the same conversion at the end.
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
    // Set before the option is declared, because its help text quotes this default. Without any
    // modes the string keeps its initial value.
    if (!choices.adsModes.empty()) options.ads = choices.adsModes.front();
    app.add_option("--ads", options.ads, "How the offline adverts behave (default: " + options.ads + ")")
        ->option_text(Joined(choices.adsModes, "|"))
        ->check(CLI::Validator(
            [&choices](const std::string& text) {
                return std::ranges::find(choices.adsModes, text) != choices.adsModes.end()
                           ? std::string()
                           : "expected one of " + Joined(choices.adsModes);
            },
            ""));
    std::vector<std::string> remoteValues;
    // Each --ab takes a single value, so a further pair needs its own --ab. As in the other
    // validators, an empty string tells CLI11 that the text is accepted.
    app.add_option("--ab", remoteValues, "A remote A/B value, such as --ab NewMeta=2; may be repeated")
        ->option_text("KEY=N")
        ->allow_extra_args(false)
        ->check(CLI::Validator(
            [&choices](const std::string& text) {
                return ParseRemoteValue(text, choices.remoteKeys)
                           ? std::string()
                           : "expected KEY=N with a whole number N and KEY one of " + Joined(choices.remoteKeys);
            },
            ""));

    try {
        app.parse(argc, argv);
        // Tested after parsing, so that --data-dir can supply the folder and --help works without
        // one. Throwing inside the try gives this the same message layout and status as a parse
        // error.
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
    // The validator has run the same parser on a given text, and the default has the same form, so
    // the optional holds a value.
    options.size = *ParseSize(size);
    for (const std::string& text : remoteValues) {
        auto [key, value] = *ParseRemoteValue(text, choices.remoteKeys);
        // A repeated key keeps its last value: --ab NewMeta=1 --ab NewMeta=2 leaves 2.
        options.remoteValues[std::move(key)] = value;
    }
    return result;
}

}  // namespace host
