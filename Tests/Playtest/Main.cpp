/*
 * Turns the command line into playtest::Options and hands them to playtest::Run, whose result
 * becomes the exit code. Repeatable KEY=VALUE options are first gathered as text, checked by
 * validators during parsing, and converted only after the whole line has been accepted. A bad
 * command line exits with 2 and an escaped exception with 1.
 */
#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "App/Start/Content.h"
#include "Host/CommandLine.h"
#include "Playtest.h"

namespace {

// The option objects hold references to the locals declared here and the validator for --ab
// captures remoteKeys by reference, so these must stay alive until parsing is over.
int Play(int argc, char** argv) {
    playtest::Options options;
    const std::vector<std::string> adsModes = app::AdsModes();
    const std::vector<std::string> remoteKeys = app::RemoteKeys();
    // Set before the options are declared, because the help text of --ads is built from this
    // value. The list of modes must not be empty.
    options.ads = adsModes.front();
    std::vector<std::string> remoteValues;
    std::vector<std::string> savedValues;

    CLI::App command("Plays the game from its boot scene through the pointer alone.", "playtest");
    command.add_option("--data-dir", options.dataFolder, "Folder of the saved values; a save in it is continued")
        ->option_text("DIR")
        ->required();
    command.add_option("--levels", options.levels, "Levels to complete (default: 1)")
        ->option_text("N")
        ->check(CLI::PositiveNumber);
    command.add_option("--seed", options.seed, "Seed of every random choice (default: 0)")->option_text("N");
    command.add_option("--fps", options.fps, "Frames per game second (default: 60)")
        ->option_text("N")
        ->check(CLI::Range(1, 1000));
    // Bound to a vector, the option would otherwise take several values at once; without extra
    // arguments each --ab takes exactly one, and further values need the option again.
    command.add_option("--ab", remoteValues, "A remote A/B value, such as --ab NewMeta=2; may be repeated")
        ->option_text("KEY=N")
        ->allow_extra_args(false)
        ->check(CLI::Validator(
            [&](const std::string& text) {
                // CLI11 reads an empty string from a validator as acceptance and any other text as
                // the error to show.
                return host::ParseRemoteValue(text, remoteKeys)
                           ? std::string()
                           : "expected KEY=N with a whole number N and KEY one of " +
                                 CLI::detail::join(remoteKeys, ", ");
            },
            ""));
    command.add_option("--set", savedValues, "A saved value written before the game starts; may be repeated")
        ->option_text("KEY=VALUE")
        ->allow_extra_args(false)
        ->check(CLI::Validator(
            [](const std::string& text) {
                std::pair<std::string, std::string> parsed;
                std::string error;
                return playtest::ParseSavedValue(text, parsed, error) ? std::string() : error;
            },
            ""));
    command.add_option("--ads", options.ads, "How the offline adverts behave (default: " + options.ads + ")")
        ->option_text(CLI::detail::join(adsModes, "|"))
        ->check(CLI::IsMember(adsModes));
    command.add_option("--shots", options.shots, "Folder for a picture of each notable moment")->option_text("DIR");
    command.add_option("--shrink", options.shrink, "Pictures smaller by this factor on each side (default: 1)")
        ->option_text("N")
        ->check(CLI::Range(1, 8));
    // Pictures are written only when a folder is given, so the parser rejects --until without
    // --shots.
    command.add_option("--until", options.until, "Ends the run once a picture whose name begins with NAME is written")
        ->option_text("NAME")
        ->needs("--shots");
    command.add_flag("--skin-shop", options.skinShop, "Opens the hat shop drawer once play begins, for its picture");
    command.add_option("--report", options.report, "File for the JSON report")->option_text("FILE");
    command
        .add_option("--wild", options.wild,
                    "Game seconds of random taps, drags, pauses and failing adverts first, in bursts between "
                    "stretches of play; the levels are played after")
        ->option_text("SECONDS")
        ->check(CLI::NonNegativeNumber);
    try {
        command.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also reports --help by throwing, with exit code 0. exit() prints the message, and
        // every other code is folded into 2.
        return command.exit(error) == 0 ? 0 : 2;
    }
    // Dereferencing the result needs no check, since the validator has already parsed the same
    // text with the same keys.
    for (const std::string& text : remoteValues) options.remoteValues.insert(*host::ParseRemoteValue(text, remoteKeys));
    for (const std::string& text : savedValues) {
        std::pair<std::string, std::string> parsed;
        std::string error;
        // The result can be ignored for the same reason: text that fails here would have ended the
        // run during parsing.
        playtest::ParseSavedValue(text, parsed, error);
        options.saved.push_back(std::move(parsed));
    }
    return playtest::Run(options);
}

}  // namespace

// Plays the real game through the pointer, as a person would, and reports how it went.
int main(int argc, char** argv) {
    try {
        return Play(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
}
