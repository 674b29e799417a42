/*
 * Generates the shortcut headers: transform accessors from a table of properties, rigid-body
 * forwarders from `ExtensionRigidbody.h`, and a mirror of all object shortcuts for components and
 * contacts. For the last two, `ReadBlock` finds the declarations in a marked block,
 * `ParseShortcut` takes each apart and `Forwarder` writes the inline function that calls it. The
 * mirror reads the other two generators' headers through the `Generation`, so it has to run after
 * them to pick up their changes.
 */
#include "Other/Editor/ShortcutSources.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "Other/Editor/Generation.h"

namespace IO {
namespace {

constexpr std::string_view kFolder = "Assets/Scripts/Other/Extentions/";
constexpr std::string_view kData = "Assets/Scripts/Other/Data/";
// Ends a block early. The generated headers do not write this line, so their blocks run to the end
// of the text.
constexpr std::string_view kBlockEnd = "// clang-format on";
// Compared as text with a shortcut's first parameter, so the spelling has to match exactly, down
// to the name `a`. The call expressions of the forwarders use that name as well.
constexpr std::string_view kObjectTarget = "Ref<engine::Object> a";
constexpr std::string_view kBodyTarget = "Ref<engine::Rigidbody> a";

std::string Path(std::string_view file) { return fmt::format("{}{}", kFolder, file); }

std::string_view Trim(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

// The lines of `text`, without their line ends.
std::vector<std::string_view> Lines(std::string_view text) {
    // Views into `text`, which has to outlive them. A line end at the very end adds no empty last
    // line: "a\n" gives one line.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

// The position of the bracket that closes the one at `open`, counting every kind of bracket as nesting.
std::size_t Closing(std::string_view text, std::size_t open) {
    // `open` has to be the position of an opening bracket; when a caller's search found none, the
    // loop is skipped and the error below is thrown. The kinds are not matched with each other,
    // and "<" and ">" always count, so a shortcut's parameter list must not use them as
    // comparisons or in "->".
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(' || c == '<' || c == '[' || c == '{') ++depth;
        if ((c == ')' || c == '>' || c == ']' || c == '}') && --depth == 0) return i;
    }
    throw std::runtime_error(fmt::format("unbalanced brackets in \"{}\"", text));
}

// The pieces between the commas that no bracket encloses, trimmed.
std::vector<std::string> SplitList(std::string_view text) {
    std::vector<std::string> pieces;
    // An empty list has to give no pieces. The loop would push one empty piece, and
    // `ParseShortcut` could no longer tell that the target is absent.
    if (Trim(text).empty()) return pieces;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // The step past the end acts as a last comma, so the final piece needs no code of its own.
        // "std::map<int, float> m, int n" gives two pieces, since its first comma stands at depth
        // 1.
        const char c = i < text.size() ? text[i] : ',';
        if (c == '(' || c == '<' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == '>' || c == ']' || c == '}') --depth;
        if (c == ',' && depth == 0) {
            pieces.emplace_back(Trim(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    return pieces;
}

bool IsNamePart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// What a forwarder passes on for a parameter or template parameter: its name, with "..." after a pack. A default
// value, an attribute or a type around the name falls away.
std::string ForwardedName(std::string_view declaration) {
    // The default goes first because the name is read backwards from the end: "float duration =
    // 1.5f" gives "duration", while with its default it would give "5f".
    std::string_view head = Trim(declaration.substr(0, declaration.find('=')));
    std::size_t end = head.size();
    std::size_t begin = end;
    while (begin > 0 && IsNamePart(head[begin - 1])) --begin;
    std::string name(head.substr(begin, end - begin));
    if (name.empty()) throw std::runtime_error(fmt::format("no parameter name in \"{}\"", declaration));
    // The dots may stand anywhere before the default: both "class... Args" and "Args&&... args"
    // count as packs and give "Args..." and "args...".
    if (head.find("...") != std::string_view::npos) name += "...";
    return name;
}

// One declaration taken apart, each piece as text from the source. `target` is the first
// parameter, which a forwarder replaces with its own receiver. `parameters` holds the others with
// their defaults, since the forwarder's declaration repeats those and only its call reduces them
// to names.
struct Shortcut {
    std::vector<std::string> templateParameters;
    std::string result;
    std::string name;
    std::string target;
    std::vector<std::string> parameters;
};

// For "template <class T> inline T* Find(Ref<engine::Object> a, bool deep = false) {" this gives
// the template parameter "class T", the result "T*", the name "Find", the target
// "Ref<engine::Object> a" and the parameter "bool deep = false". What follows the closing bracket
// is ignored, so declarations and definitions parse alike.
Shortcut ParseShortcut(std::string_view line) {
    Shortcut shortcut;
    if (line.starts_with("template")) {
        const std::size_t open = line.find('<');
        const std::size_t close = Closing(line, open);
        shortcut.templateParameters = SplitList(line.substr(open + 1, close - open - 1));
        line = Trim(line.substr(close + 1));
    }
    // Each keyword is tried once and in this order, so a declaration that uses several has to
    // write them in the same order. `Forwarder` puts its own `inline` in front of the result.
    for (std::string_view keyword : {"inline ", "static ", "constexpr "}) {
        if (line.starts_with(keyword)) line = Trim(line.substr(keyword.size()));
    }
    const std::size_t open = line.find('(');
    const std::string_view head = Trim(line.substr(0, open));
    // The last space before the bracket parts the result from the name, so "const char*" stays
    // whole. A "*" or "&" therefore belongs to the result, with a space after it.
    const std::size_t space = head.rfind(' ');
    if (space == std::string_view::npos) throw std::runtime_error(fmt::format("no result in \"{}\"", line));
    shortcut.result = Trim(head.substr(0, space));
    shortcut.name = head.substr(space + 1);
    std::vector<std::string> parameters = SplitList(line.substr(open + 1, Closing(line, open) - open - 1));
    if (parameters.empty()) throw std::runtime_error(fmt::format("{} takes no target", shortcut.name));
    shortcut.target = parameters.front();
    shortcut.parameters.assign(parameters.begin() + 1, parameters.end());
    return shortcut;
}

// Calls `shortcut` for every shortcut of the block that `marker` opens in `source`, and `comment` for every comment
// line that it copies, in their order.
template <class OnShortcut, class OnComment>
void ReadBlock(std::string_view source, std::string_view marker, OnShortcut shortcut, OnComment comment) {
    // Lines before the marker are ignored, and the marker has to fill its line apart from
    // surrounding blanks. In a source without it, neither callback runs and no error is raised.
    bool inBlock = false;
    for (std::string_view line : Lines(source)) {
        const std::string_view trimmed = Trim(line);
        if (!inBlock) {
            inBlock = trimmed == marker;
            continue;
        }
        if (trimmed == kBlockEnd) return;
        // A "///" line gets a single line end, so it stays attached to the forwarder that follows.
        // A "// " line gets a blank line after it and stands alone as a heading.
        if (trimmed.starts_with("///")) {
            comment(std::string(trimmed) + "\n");
        } else if (trimmed.starts_with("// ")) {
            comment(std::string(trimmed) + "\n\n");
        } else if (!line.empty() && line[0] != ' ' && line[0] != '#' && line.find('(') != std::string_view::npos) {
            // A shortcut is recognised by its layout: it starts in the first column and holds a
            // "(". Bodies have to be indented with spaces so that their calls are not taken for
            // declarations, and the parameter list has to close on the same line.
            shortcut(ParseShortcut(trimmed));
        }
    }
}

// Who holds the scene object in a family of forwarders.
struct Holder {
    // Name of the output file within `kFolder`.
    std::string_view file;
    std::string_view include;
    // Completes the sentence "Every shortcut on a scene object, on a …" at the head of the output.
    std::string_view summary;
    // Joins the template parameters of every forwarder, before any pack; may be empty.
    std::string_view templateParameter;
    // The first parameter of every forwarder in the family, in place of the scene object.
    std::string_view receiver;
    // Expression on the receiver `a` that yields the scene object; it becomes the first argument
    // of the call.
    std::string_view object;
    // The object for a shortcut that tests its target's existence, which must not fail on an empty holder.
    std::string_view objectOrNone;
};

// The shortcuts that answer for an empty target rather than fail.
bool TestsExistence(std::string_view name) { return name == "Enabled"; }

std::string Join(const std::vector<std::string>& items) { return fmt::format("{}", fmt::join(items, ", ")); }

// The forwarder's declaration line and body, with a blank line after it.
std::string Forwarder(const std::vector<std::string>& templateParameters, std::string_view result,
                      std::string_view name, std::string_view receiver, const std::vector<std::string>& parameters,
                      std::string_view call, std::string_view first, const std::vector<std::string>& arguments) {
    // For the result "void", the name "RbStop", the receiver "Ref<engine::Object> a", the call
    // "Stop" and the first argument "Rb(a)", the text is `inline void RbStop(Ref<engine::Object>
    // a)` with the body `Stop(Rb(a));`. Defaults stay in the declaration, so callers may leave out
    // the same arguments as before.
    std::string text;
    if (!templateParameters.empty()) text += fmt::format("template <{}> ", Join(templateParameters));
    std::vector<std::string> declared{std::string(receiver)};
    declared.insert(declared.end(), parameters.begin(), parameters.end());
    std::vector<std::string> passed{std::string(first)};
    passed.insert(passed.end(), arguments.begin(), arguments.end());
    text += fmt::format("inline {} {}({}) {{\n    {}{}({});\n}}\n\n", result, name, Join(declared),
                        result == "void" ? "" : "return ", call, Join(passed));
    return text;
}

// Each parameter of a shortcut needs a name, since the last word before any default is what gets
// passed on.
std::vector<std::string> Arguments(const Shortcut& shortcut) {
    std::vector<std::string> arguments;
    for (const std::string& parameter : shortcut.parameters) arguments.push_back(ForwardedName(parameter));
    return arguments;
}

// Stops the run at a shortcut on some other target, whose forwarder would pass an argument that
// was never meant for it.
void RequireTarget(const Shortcut& shortcut, std::string_view target) {
    if (shortcut.target != target) {
        throw std::runtime_error(
            fmt::format(R"({} takes "{}" first, not "{}")", shortcut.name, shortcut.target, target));
    }
}

// Rewrites one header's block for one holder, with the names, results and comments kept. For
// components, "bool Enabled(Ref<engine::Object> a)" becomes `template <AnyComponent C> inline bool
// Enabled(const C& a)`, which returns `Enabled(ObjectOrNone(a))`; overload resolution on the
// argument then picks the original.
std::string Mirror(std::string_view source, const Holder& holder) {
    std::string text;
    ReadBlock(
        source, kObjectMarker,
        [&](const Shortcut& shortcut) {
            RequireTarget(shortcut, kObjectTarget);
            // Explicit template arguments are passed on; packs are deduced again.
            std::vector<std::string> explicitArguments;
            std::vector<std::string> parameters = shortcut.templateParameters;
            // Where the holder's own template parameter goes: before the first pack, or last when
            // there is none. "class T, class... Args" gives 1 and the list "class T, AnyComponent
            // C, class... Args". `T` stays in front, so a caller's explicit argument still names
            // it, and `C` is deduced from the receiver.
            std::size_t joinAt = parameters.size();
            for (std::size_t i = 0; i < shortcut.templateParameters.size(); ++i) {
                const std::string& parameter = shortcut.templateParameters[i];
                if (parameter.find("...") == std::string::npos) {
                    explicitArguments.push_back(ForwardedName(parameter));
                } else if (joinAt == parameters.size()) {
                    joinAt = i;
                }
            }
            if (!holder.templateParameter.empty()) {
                parameters.insert(parameters.begin() + static_cast<std::ptrdiff_t>(joinAt),
                                  std::string(holder.templateParameter));
            }
            // A template parameter that appears only in the result cannot be deduced, so those
            // that are not packs are spelled out: "class T" makes the call `Gc<T>(…)`.
            const std::string call = explicitArguments.empty()
                                         ? shortcut.name
                                         : fmt::format("{}<{}>", shortcut.name, Join(explicitArguments));
            text += Forwarder(parameters, shortcut.result, shortcut.name, holder.receiver, shortcut.parameters, call,
                              TestsExistence(shortcut.name) ? holder.objectOrNone : holder.object, Arguments(shortcut));
        },
        [&](const std::string& comment) { text += comment; });
    return text;
}

// The mirrored headers, in the order in which their shortcuts appear in each output. The last two
// are generated themselves, which is why their generators go first.
constexpr std::string_view kMirrorParts[] = {"ExtensionGameObject.h", "ExtensionGameObjectRb.h",
                                             "ExtensionGameObjectTf.h"};

// The component family is a template, so its forwarders carry the extra parameter `AnyComponent
// C`. The contact types are concrete and hold the object as a member, so one expression serves
// both existence tests and other shortcuts.
constexpr Holder kHolders[] = {
    {"ExtensionComponent.h", "", "component: each acts on the component's object", "AnyComponent C", "const C& a",
     "ObjectOf(a)", "ObjectOrNone(a)"},
    {"ExtensionCollision.h", "Engine/Physics/Collision.h", "contact: each acts on the object of the other side", "",
     "const engine::Collision& a", "a.object", "a.object"},
    {"ExtensionCollision2D.h", "Other/Extentions/Collision2D.h",
     "flat contact: each acts on the object of the other side", "", "const Collision2D& a", "a.object", "a.object"},
};

// The properties of the transform accessors, in the order that they are written.
struct Property {
    // The getter's and whole setter's name, and the start of the others: "Tp" leads to `Tp`,
    // `TpX`, `TpXy`, `TpD` and `TpDx`.
    std::string_view stem;
    // Begins the comment above each accessor and, in capitals, fills the section's banner.
    std::string_view label;
    std::string_view type;
    // Method of the scene object that reads the property; `set` names the one that changes it.
    std::string_view get;
    // Empty for a property that cannot be set.
    std::string_view set;
    // Whether it also has the per-axis setters and the adders.
    bool axes;
};

// A row with `axes` set needs a setter as well, since `AddAxes` builds all its bodies on it. Those
// bodies work on `engine::Vector3`, so the quaternion rows leave `axes` off.
constexpr Property kProperties[] = {
    {"Tp", "world position", "engine::Vector3", "Position", "SetPosition", true},
    {"Tlp", "local position", "engine::Vector3", "LocalPosition", "SetLocalPosition", true},
    {"Tr", "world rotation", "engine::Quaternion", "Rotation", "SetRotation", false},
    {"Tlr", "local rotation", "engine::Quaternion", "LocalRotation", "SetLocalRotation", false},
    {"Ts", "world scale", "engine::Vector3", "WorldScale", "", false},
    {"Tls", "local scale", "engine::Vector3", "LocalScale", "SetLocalScale", true},
    {"Te", "world euler angles", "engine::Vector3", "EulerAngles", "SetEulerAngles", true},
    {"Tle", "local euler angles", "engine::Vector3", "LocalEulerAngles", "SetLocalEulerAngles", true},
};

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

// Declarations for the header and definitions for the source, kept in step.
struct TfText {
    std::string header;
    std::string source;

    // `parameters` follows the object directly, so it is either empty or starts with its own
    // comma, as in ", float x". The body is inserted as a format argument, and braces inside it
    // need no doubling.
    void Add(std::string_view comment, std::string_view result, std::string_view name, std::string_view parameters,
             std::string_view body) {
        header += fmt::format("/// {}\n{} {}(Ref<engine::Object> a{});\n", comment, result, name, parameters);
        source += fmt::format("{} {}(Ref<engine::Object> a{}) {{ {} }}\n", result, name, parameters, body);
    }
};

// Adds 14 functions for one property: six setters for one or two axes, two adders for all three,
// and six adders for one or two axes. Each body reads the current value, works out a new one and
// sets it whole.
void AddAxes(TfText& text, const Property& property) {
    const std::string get = fmt::format("a->{}()", property.get);
    const auto set = [&](const std::string& value) { return fmt::format("a->{}({});", property.set, value); };
    for (std::string_view axes : {"x", "y", "z", "xy", "xz", "yz"}) {
        std::string suffix(axes);
        // The capitalised suffix names both the accessor and the `V3` helper. For "Tp" and "xy"
        // the result is `TpXy` with the body `a->SetPosition(V3::Xy(a->Position(), x, y));`.
        suffix[0] = static_cast<char>(suffix[0] - 'a' + 'A');
        std::string parameters;
        std::vector<std::string> values;
        for (char axis : axes) {
            parameters += fmt::format(", float {}", axis);
            values.emplace_back(1, axis);
        }
        text.Add(fmt::format("{} {}-г өөрчилнө", property.label, axes), "void",
                 fmt::format("{}{}", property.stem, suffix), parameters,
                 set(fmt::format("V3::{}({}, {})", suffix, get, Join(values))));
    }
    text.Add(fmt::format("{}-д v-г нэмнэ", property.label), "void", fmt::format("{}D", property.stem),
             ", engine::Vector3 v", set(get + " + v"));
    text.Add(fmt::format("{}-д v-г нэмнэ", property.label), "void", fmt::format("{}D", property.stem),
             ", float x, float y, float z", set(get + " + engine::Vector3{x, y, z}"));
    for (std::string_view axes : {"x", "y", "z", "xy", "xz", "yz"}) {
        std::string parameters;
        std::vector<std::string> values;
        // Goes through all three axes, so that those not named add 0: "xz" takes two floats and
        // adds `engine::Vector3{x, 0, z}`.
        for (char axis : std::string_view("xyz")) {
            const bool added = axes.find(axis) != std::string_view::npos;
            if (added) parameters += fmt::format(", float {}", axis);
            values.push_back(added ? std::string(1, axis) : "0");
        }
        text.Add(fmt::format("{} {}-д v-г нэмнэ", property.label, axes), "void",
                 fmt::format("{}D{}", property.stem, axes), parameters,
                 set(fmt::format("{} + engine::Vector3{{{}}}", get, Join(values))));
    }
}

constexpr std::string_view kTfNote =
    "// clang-format off\n"
    "// Written by the transform generator (IO::ExtensionGameObjectTf, run by the generate program): change the "
    "generator, not this file.\n";

}  // namespace

// Has no input but `kProperties`, so it logs and sets both files on every run. One `TfText`
// collects the header and the source, which keeps declarations and definitions in the same order.
void ExtensionGameObjectTf(Generation& generation) {
    generation.Log("ExtensionGameObjectTf");
    TfText text;
    for (const Property& property : kProperties) {
        const std::string banner = fmt::format("// ############### {} ###############\n\n", Upper(property.label));
        text.header += banner;
        text.source += banner;
        text.Add(fmt::format("{}-г авна", property.label), property.type, property.stem, "",
                 fmt::format("return a->{}();", property.get));
        if (!property.set.empty()) {
            // Shares the getter's name and differs by its parameters: `Tp(a)` reads and `Tp(a, v)`
            // sets.
            text.Add(fmt::format("{}-г өөрчилнө", property.label), "void", property.stem,
                     fmt::format(", {} v", property.type), fmt::format("a->{}(v);", property.set));
        }
        if (property.axes) {
            text.Add(fmt::format("{}-г өөрчилнө", property.label), "void", property.stem, ", float x, float y, float z",
                     fmt::format("a->{}({{x, y, z}});", property.set));
            AddAxes(text, property);
        }
        text.header += '\n';
        text.source += '\n';
    }
    // The marker turns all the declarations into a block that `ReadBlock` can find when the mirror
    // runs. The banners begin with "// ", so they are carried over as headings.
    generation.Write(Path("ExtensionGameObjectTf.h"),
                     fmt::format("{}#pragma once\n\n#include \"Engine/Core/Quaternion.h\"\n#include "
                                 "\"Other/Extentions/ExtensionGameObject.h\"\n\n// The transform's properties, read "
                                 "and changed whole or by axis.\n\n{}\n\n{}",
                                 kTfNote, kObjectMarker, text.header));
    generation.Write(Path("ExtensionGameObjectTf.cpp"),
                     fmt::format("{}#include \"Other/Extentions/ExtensionGameObjectTf.h\"\n\n#include "
                                 "\"Other/Tools/VectorColorQuaternion/Vector3.h\"\n\n{}",
                                 kTfNote, text.source));
}

void ExtensionGameObjectRb(Generation& generation) {
    const std::string path = Path("ExtensionGameObjectRb.h");
    const std::string source = Path("ExtensionRigidbody.h");
    // `Read` gives an empty text for an absent file, which would silently lead to a header without
    // presets, so existence is tested first.
    if (!generation.Exists(source)) throw std::runtime_error("cannot read " + source);
    // `Rb` itself is written below the marker, so the mirror gives components and contacts an `Rb`
    // of their own.
    std::string text = fmt::format(
        "// clang-format off\n"
        "// Written by the rigid-body generator (IO::ExtensionGameObjectRb, run by the generate program) from "
        "ExtensionRigidbody.h: change that, not this file.\n"
        "#pragma once\n\n"
        "#include \"Engine/Physics/Rigidbody.h\"\n"
        "#include \"Other/Extentions/ExtensionGameObject.h\"\n"
        "#include \"Other/Extentions/ExtensionRigidbody.h\"\n\n"
        "// The presets of ExtensionRigidbody.h on the rigid body of a scene object, which must have one.\n\n"
        "{}\n\n"
        "/// The object's rigid body; empty when it has none.\n"
        "inline Ref<engine::Rigidbody> Rb(Ref<engine::Object> a) {{\n    return Gc<engine::Rigidbody>(a);\n}}\n\n",
        kObjectMarker);
    ReadBlock(
        generation.Read(source), kBodyMarker,
        [&](const Shortcut& shortcut) {
            RequireTarget(shortcut, kBodyTarget);
            // A preset `Stop` on the body becomes `RbStop` on the object and passes `Rb(a)` to it.
            text += Forwarder(shortcut.templateParameters, shortcut.result, "Rb" + shortcut.name, kObjectTarget,
                              shortcut.parameters, shortcut.name, "Rb(a)", Arguments(shortcut));
        },
        [&](const std::string& comment) { text += comment; });
    // Has to be read before the `Write` below, after which `Read` would return the new text. When
    // the two differ, the earlier text is kept in the data folder.
    const std::string found = generation.Read(path);
    if (text != found) {
        generation.Log("ExtensionGameObjectRb");
        generation.Write(fmt::format("{}ExtensionGameObjectRb", kData), found);
    }
    generation.Write(path, std::move(text));
}

void ExtensionGameObject(Generation& generation) {
    std::string joined;
    // Reads through the `Generation`, so headers set earlier in the same run count even though
    // they are not on the disk yet.
    for (std::string_view part : kMirrorParts) {
        if (!generation.Exists(Path(part))) throw std::runtime_error("cannot read " + Path(part));
        joined += generation.Read(Path(part));
    }
    const std::string cache = fmt::format("{}ExtensionGameObject", kData);
    // The cache decides only about the log line and its own refresh. The outputs are rebuilt
    // either way, so a change to `kHolders` or to the generator's own text shows up although the
    // sources stayed the same.
    if (joined != generation.Read(cache)) {
        generation.Log("ExtensionGameObject");
        generation.Write(cache, joined);
    }
    for (const Holder& holder : kHolders) {
        std::string text =
            "// clang-format off\n// Written by the mirror generator (IO::ExtensionGameObject, run by the generate "
            "program) from ExtensionGameObject.h, ExtensionGameObjectRb.h and ExtensionGameObjectTf.h: change those, "
            "not this file.\n#pragma once\n\n#include <memory>\n#include <string_view>\n#include "
            "<vector>\n\n";
        if (!holder.include.empty()) text += fmt::format("#include \"{}\"\n", holder.include);
        for (std::string_view part : kMirrorParts) text += fmt::format("#include \"Other/Extentions/{}\"\n", part);
        text += fmt::format("\n// Every shortcut on a scene object, on a {}.\n\n", holder.summary);
        for (std::string_view part : kMirrorParts) text += Mirror(generation.Read(Path(part)), holder);
        generation.Write(Path(holder.file), std::move(text));
    }
}

}  // namespace IO
