/*
 * Feeds argument lists to the command line parser and checks the options, exit status and text
 * that come back. The exit status tests false for a line the game can run with, is 0 for help and
 * 2 for a line it cannot use. Two helpers of the parser, for window sizes and for the default data
 * folder, are checked on their own through tables of input and expected result.
 */
#include "Host/CommandLine.h"

#include <gmock/gmock.h>

#include <utility>
#include <vector>

#include "Tests/Support/EngineTest.h"

namespace host {
namespace {

using engine::Vector2Int;
using testing::HasSubstr;
using testing::IsEmpty;

// Puts the program name first, where main's argv has it. No null pointer follows the last
// argument, so the count alone marks the end of the list.
CommandLine Parse(std::vector<const char*> arguments, std::string defaultFolder = "/home/ann/.local/share/brickstead") {
    arguments.insert(arguments.begin(), "brickstead");
    return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data(), "brickstead",
                            std::move(defaultFolder));
}

TEST(CommandLineTest, OptionsTakeTheirDefaultsAndCanBeGiven) {
    const CommandLine defaults = Parse({});
    EXPECT_FALSE(defaults.exitStatus);
    EXPECT_EQ(defaults.options.dataFolder, "/home/ann/.local/share/brickstead");
    EXPECT_EQ(defaults.options.size, (Vector2Int{540, 960}));
    EXPECT_FALSE(defaults.options.verbose);

    // Covers both ways to give a value, as the next argument and after an equals sign, and a flag
    // that takes none.
    const CommandLine given = Parse({"--size", "720x1280", "--data-dir=/tmp/save", "--verbose"});
    EXPECT_FALSE(given.exitStatus);
    EXPECT_EQ(given.options.dataFolder, "/tmp/save");
    EXPECT_EQ(given.options.size, (Vector2Int{720, 1280}));
    EXPECT_TRUE(given.options.verbose);
    EXPECT_THAT(given.output + given.errors, IsEmpty());
}

TEST(CommandLineTest, HelpPrintsUsageAndExitsAsASuccess) {
    const CommandLine help = Parse({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_THAT(help.output, HasSubstr("Usage: brickstead"));
    EXPECT_THAT(help.output, HasSubstr("--data-dir"));
    EXPECT_THAT(help.errors, IsEmpty());
}

TEST(CommandLineTest, UnusableCommandLinesPrintTheProblemAndUsageAndFail) {
    struct Case {
        std::vector<const char*> arguments;
        const char* problem;
    };
    // In order: an unknown option, a stray argument, a missing value, a size without a height, a
    // size with a zero side, and a value that a flag cannot take.
    const Case cases[] = {
        {{"--fly"}, "--fly"},
        {{"extra"}, "extra"},
        {{"--size"}, "--size"},
        {{"--size", "540"}, "WIDTHxHEIGHT"},
        {{"--size", "0x960"}, "WIDTHxHEIGHT"},
        {{"--verbose=maybe"}, "maybe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        const CommandLine result = Parse(c.arguments);
        EXPECT_EQ(result.exitStatus, 2);
        EXPECT_THAT(result.errors, HasSubstr(c.problem));
        EXPECT_THAT(result.errors, HasSubstr("Usage: brickstead"));
        EXPECT_THAT(result.output, IsEmpty());
    }
}

TEST(CommandLineTest, AdvertModesAndRemoteValuesAreTakenOnlyFromTheChoicesGiven) {
    const Choices choices{.adsModes = {"watch", "skip", "off"}, .remoteKeys = {"NewMeta", "RV7Min"}};
    // Parse passes no choices, so this test calls the parser itself with them as the last
    // argument.
    const auto parse = [&](std::vector<const char*> arguments) {
        arguments.insert(arguments.begin(), "brickstead");
        return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data(), "brickstead", "/save", choices);
    };
    const CommandLine defaults = parse({});
    EXPECT_EQ(defaults.options.ads, "watch");
    EXPECT_THAT(defaults.options.remoteValues, IsEmpty());

    // In --ab=RV7Min=-1 the first equals sign ends the option's name and the second splits key
    // from value. NewMeta is given twice, as 2 and then 1, and the later value stands.
    const CommandLine given = parse({"--ads", "off", "--ab", "NewMeta=2", "--ab=RV7Min=-1", "--ab", "NewMeta=1"});
    EXPECT_FALSE(given.exitStatus);
    EXPECT_EQ(given.options.ads, "off");
    EXPECT_EQ(given.options.remoteValues, (std::map<std::string, int, std::less<>>{{"NewMeta", 1}, {"RV7Min", -1}}));

    // An unknown key, no value, an empty one, a word, a fraction, and a key in the wrong case. The
    // error must list the keys that would do.
    for (const char* refused : {"Unknown=1", "NewMeta", "NewMeta=", "NewMeta=two", "NewMeta=1.5", "newmeta=1"}) {
        const CommandLine result = parse({"--ab", refused});
        EXPECT_EQ(result.exitStatus, 2) << refused;
        EXPECT_THAT(result.errors, HasSubstr("NewMeta, RV7Min")) << refused;
    }
    const CommandLine badMode = parse({"--ads", "never"});
    EXPECT_EQ(badMode.exitStatus, 2);
    EXPECT_THAT(badMode.errors, HasSubstr("watch, skip, off"));
}

// With an empty default, a line without --data-dir fails with 2. A relative folder is kept as
// typed.
TEST(CommandLineTest, WithoutAnyDataFolderTheUserMustNameOne) {
    EXPECT_EQ(Parse({}, "").exitStatus, 2);
    EXPECT_EQ(Parse({"--data-dir", "save"}, "").options.dataFolder, "save");
}

TEST(CommandLineTest, SizesAreTwoWholePositiveNumbers) {
    struct Case {
        const char* text;
        // Empty where the text must be refused.
        std::optional<Vector2Int> size;
    };
    // Each side may be 1 to 16384: 16384 passes and 16385 does not. The x is lower case, and
    // spaces, signs, fractions and a third number are refused, as is a number too large for 32
    // bits.
    const Case cases[] = {
        {"540x960", Vector2Int{540, 960}},
        {"1x16384", Vector2Int{1, 16384}},
        {"540X960", {}},
        {"540x", {}},
        {"x960", {}},
        {"540x960x2", {}},
        {"-540x960", {}},
        {"540x0", {}},
        {"16385x100", {}},
        {" 540x960", {}},
        {"540.5x960", {}},
        {"99999999999x1", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseSize(c.text), c.size) << c.text;
}

TEST(CommandLineTest, TheDataFolderFollowsTheBaseDirectoryConvention) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* folder;
    };
    // An absolute first value wins, even without a home. Otherwise the folder goes under
    // .local/share in the home, and with neither it is empty, the default for which the parser
    // demands --data-dir.
    const Case cases[] = {
        {"/data/ann", "/home/ann", "/data/ann/brickstead"},
        {"", "/home/ann", "/home/ann/.local/share/brickstead"},
        // A relative value is to be ignored.
        {"data", "/home/ann", "/home/ann/.local/share/brickstead"},
        {"/data/ann", "", "/data/ann/brickstead"},
        {"", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(DefaultDataFolder(c.xdgDataHome, c.home), c.folder) << c.xdgDataHome;
}

}  // namespace
}  // namespace host
