/*
 * Builds the source text of the vector helper headers by string concatenation and hands each to
 * the generation run. For each supported size and scalar kind, KindOf picks the names; the header
 * text then gets a preamble, the constants, one setter per axis subset, a product and a quotient.
 * The helpers return strings and share no mutable state, so only the overload that takes a
 * Generation has an effect outside.
 */
#include "Other/Editor/VectorSources.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "Other/Editor/Generation.h"

namespace IO {
namespace {

constexpr std::string_view kFolder = "Assets/Scripts/Other/Tools/VectorColorQuaternion/";
// Indexed by component number. Braced lists are positional, so this order must match the component
// order of the engine's vectors.
constexpr std::string_view kAxes = "xyzw";

struct Kind {
    std::string_view name;
    std::string_view type;
    std::string_view scalar;
    // The hand-written part that the class extends, or empty.
    std::string_view ops;
};

// Doubling `n` leaves the low bit for `isInt`, so each pair has its own case: 3 integer components
// give 3 * 2 + 1 = 7. Four integer components give 9, which has no case and throws.
Kind KindOf(int n, bool isInt) {
    switch (n * 2 + isInt) {
        case 4: return {"V2", "Vector2", "float", ""};
        case 5: return {"V2I", "Vector2Int", "int", ""};
        case 6: return {"V3", "Vector3", "float", "V3Ops"};
        case 7: return {"V3I", "Vector3Int", "int", ""};
        case 8: return {"V4", "Vector4", "float", ""};
    }
    throw std::invalid_argument(fmt::format("no vector of {} {} components", n, isInt ? "integer" : "float"));
}

// The proper, non-empty axis subsets: 2, 6 or 14 of them. The full set is left out because its
// setter would keep nothing of the vector passed in. The default serves 4, as Vector calls KindOf
// first and that rejects other sizes.
std::vector<std::string_view> Subsets(int n) {
    switch (n) {
        case 2: return {"x", "y"};
        case 3: return {"x", "y", "z", "xy", "xz", "yz"};
        default: return {"x", "y", "z", "w", "xy", "xz", "xw", "yz", "yw", "zw", "xyz", "xyw", "xzw", "yzw"};
    }
}

// "{-1, 0, 0}" from one value per axis.
std::string Braced(const std::vector<std::string>& values) { return fmt::format("{{{}}}", fmt::join(values, ", ")); }

std::string Constant(const Kind& kind, std::string_view summary, std::string_view name,
                     const std::vector<std::string>& values) {
    std::string text;
    if (!summary.empty()) text += fmt::format("    /// {}\n", summary);
    text += fmt::format("    static constexpr engine::{} {}{};\n", kind.type, name, Braced(values));
    return text;
}

// One value per axis: `axisValue` on `axis`, `other` elsewhere.
std::vector<std::string> Unit(int n, int axis, std::string_view axisValue, std::string_view other = "0") {
    std::vector<std::string> values;
    values.reserve(static_cast<std::size_t>(std::max(n, 0)));
    // An `axis` of -1 matches no index, so every value becomes `other`; the zero, one and infinity
    // constants rely on this.
    for (int i = 0; i < n; ++i) values.emplace_back(i == axis ? axisValue : other);
    return values;
}

std::string Constants(int n, bool isInt, const Kind& kind) {
    std::string text;
    if (n <= 3) {
        text += Constant(kind, "Left", "l", Unit(n, 0, "-1"));
        text += Constant(kind, "Right", "r", Unit(n, 0, "1"));
        text += Constant(kind, "Down", "d", Unit(n, 1, "-1"));
        text += Constant(kind, "Up", "u", Unit(n, 1, "1"));
    }
    if (n == 3) {
        text += Constant(kind, "Back", "b", Unit(n, 2, "-1"));
        text += Constant(kind, "Forward", "f", Unit(n, 2, "1"));
    }
    text += Constant(kind, "Zero", "O", Unit(n, -1, "", "0"));
    text += Constant(kind, "One", "I", Unit(n, -1, "", "1"));
    // HUGE_VALF comes from <cmath>, which Vector includes for the float kinds only.
    if (!isInt) {
        text += Constant(kind, "Negative infinity", "negInf", Unit(n, -1, "", "-HUGE_VALF"));
        text += Constant(kind, "Positive infinity", "posInf", Unit(n, -1, "", "HUGE_VALF"));
    }
    text += '\n';
    // Adds 9, 27 or 81 constants named by their signs: "nzp" becomes {-1, 0, 1}.
    for (const std::string& word : VectorNzp(n)) {
        std::vector<std::string> values;
        for (char letter : word) values.emplace_back(letter == 'n' ? "-1" : letter == 'z' ? "0" : "1");
        text += Constant(kind, "", word, values);
    }
    return text;
}

std::string Setter(int n, const Kind& kind, std::string_view subset) {
    std::string name(subset);
    // Only the first letter is raised, so "xz" gives the method `Xz`.
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    std::string parameters = fmt::format("engine::{} v", kind.type);
    for (char axis : subset) parameters += fmt::format(", {} {}", kind.scalar, axis);
    std::vector<std::string> values;
    for (int i = 0; i < n; ++i) {
        // Replaced axes read the parameter of the same name, the rest are copied from `v`: "xz" on
        // a Vector3 returns {x, v.y, z}.
        const bool replaced = subset.find(kAxes[i]) != std::string_view::npos;
        values.push_back(replaced ? std::string(1, kAxes[i]) : fmt::format("v.{}", kAxes[i]));
    }
    return fmt::format("    /// {}-г өөрчилнө\n    static constexpr engine::{} {}({}) {{\n        return {};\n    }}\n",
                       subset, kind.type, name, parameters, Braced(values));
}

std::string Product(int n, const Kind& kind, std::string_view name, std::string_view summary, bool quotient) {
    std::vector<std::string> values;
    for (int i = 0; i < n; ++i) {
        const char axis = kAxes[i];
        // Integer quotients call the helper that Vector appends for integer kinds, so the two
        // conditions must stay in step.
        values.push_back(quotient && kind.scalar == "int" ? fmt::format("Quotient(a.{0}, b.{0})", axis)
                                                          : fmt::format("a.{0} {1} b.{0}", axis, quotient ? '/' : '*'));
    }
    return fmt::format(
        "    /// {}\n    static constexpr engine::{} {}(engine::{} a, engine::{} b) {{\n        return {};\n    }}\n",
        summary, kind.type, name, kind.type, kind.type, Braced(values));
}

// For -1 the negation is done in unsigned arithmetic, because INT_MIN / -1 overflows int; here it
// yields INT_MIN again.
constexpr std::string_view kQuotient = R"(
private:
    // Truncates toward zero, as integer division does; the one quotient that does not fit wraps.
    static constexpr int Quotient(int a, int b) {
        if (b == 0) throw std::invalid_argument("integer vector divided by a zero component");
        return b == -1 ? static_cast<int>(0u - static_cast<unsigned>(a)) : a / b;
    }
)";

}  // namespace

std::vector<std::string> VectorNzp(int n) {
    std::vector<std::string> words{""};
    for (int letter = 0; letter < n; ++letter) {
        std::vector<std::string> longer;
        for (const std::string& word : words) {
            // The string_view keeps the literal's terminating null out of the loop. Appending on
            // the right makes the last letter vary fastest: nn, nz, np, zn and so on.
            for (char sign : std::string_view("nzp")) longer.push_back(word + sign);
        }
        words = std::move(longer);
    }
    return words;
}

std::string Vector(int n, bool isInt) {
    const Kind kind = KindOf(n, isInt);
    std::string text = fmt::format(
        "// Written by the vector generator (IO::Vector, run by the generate program): change the generator, not "
        "this file.\n"
        "// clang-format off\n"
        "#pragma once\n\n");
    text += isInt ? "#include <stdexcept>\n\n" : "#include <cmath>\n\n";
    text += "#include \"Engine/Core/Vector.h\"\n";
    if (!kind.ops.empty()) text += fmt::format("#include \"Other/Tools/VectorColorQuaternion/{}.h\"\n", kind.ops);
    text += fmt::format(
        "\n/// Named constants, per-axis setters and the component-wise product and quotient of engine::{}.\n",
        kind.type);
    if (kind.ops.empty()) {
        text += fmt::format("struct {} {{\n", kind.name);
    } else {
        // A `Mul` declared in the derived struct would hide the base's overloads; the
        // using-declaration keeps them callable.
        text += fmt::format("struct {0} : {1} {{\n    using {1}::Mul;\n\n", kind.name, kind.ops);
    }
    text += Constants(n, isInt, kind);
    for (std::string_view subset : Subsets(n)) text += '\n' + Setter(n, kind, subset);
    text += '\n' + Product(n, kind, "Mul", "b-д үржинэ", false);
    text += '\n' + Product(n, kind, "Div", "b-д хуваана", true);
    // Must stay last, since it opens a private section and any member after it would be private
    // too.
    if (isInt) text += kQuotient;
    text += "};\n";
    return text;
}

void Vector(Generation& generation) {
    // Four integer components are absent because KindOf would throw for them.
    for (const auto& [n, isInt] : {std::pair{2, false}, {2, true}, {3, false}, {3, true}, {4, false}}) {
        const Kind kind = KindOf(n, isInt);
        generation.Write(fmt::format("{}{}.h", kFolder, kind.type), Vector(n, isInt));
    }
}

}  // namespace IO
