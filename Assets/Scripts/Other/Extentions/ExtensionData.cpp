/*
 * Reads and writes typed values in the engine's preferences, with a key's default deciding the
 * form it is stored in. Read looks up the default, name and limits, and has Check judge the raw
 * stored value before anything converts it. A refused value is replaced through WriteSaved and the
 * replacement returned, while an accepted or absent one goes on to ReadSaved. Set goes straight to
 * WriteSaved, which tests the kind but not the limits, so a number beyond them is stored and
 * corrected at the next Read.
 */
#include "Other/Extentions/ExtensionData.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Other/Tools/Enums.h"
#include "Other/Tools/ExtensionTypeCast.h"

namespace {

using engine::Preferences;
using Kind = SavedValue::Kind;

// The default passes through its text form, so an absent key yields what parse makes of that text.
// An exception from parse reaches the caller; Read avoids this by trying the same parser in Check
// first.
template <class V>
SavedValue ReadText(std::string_view name, const SavedValue& fallback, V (*parse)(std::string_view)) {
    return parse(Preferences::GetString(name, Str(fallback.As<V>())));
}

/// A stored value that the game cannot use as it stands: why, and what it reads as instead.
struct Refusal {
    // Worded to follow the name in the warning: "The saved value Coin is above its greatest value;
    // it reads 10 from now on".
    std::string why;
    SavedValue instead;
};

std::string Shown(const SavedValue& value) {
    switch (value.GetKind()) {
        case Kind::None: return "nothing";
        case Kind::Bool: return value.As<bool>() ? "true" : "false";
        case Kind::Int: return std::to_string(value.As<int>());
        case Kind::Float: return engine::ToText(value.As<float>());
        case Kind::Text: {
            // Only the log text is shortened: a text of 45 chars shows its first 40 and three
            // dots, while the stored replacement stays whole.
            const auto& text = value.As<std::string>();
            return '"' + (text.size() > 40 ? text.substr(0, 40) + "..." : text) + '"';
        }
        case Kind::Vector2: return Str(value.As<engine::Vector2>());
        case Kind::Vector2Int: return Str(value.As<engine::Vector2Int>());
        case Kind::Vector3: return Str(value.As<engine::Vector3>());
        case Kind::Vector3Int: return Str(value.As<engine::Vector3Int>());
        case Kind::Vector4: return Str(value.As<engine::Vector4>());
        case Kind::Color: return Str(value.As<engine::Color>());
    }
    return {};
}

// With limits 0 to 10, a stored 12 clamps to 10, differs and is refused: it reads 10 if nearest is
// set, otherwise the default. A stored 10 passes, as the bounds are inclusive. The default must
// itself lie within the limits, or once written back it would be refused again at each read.
template <class T>
std::optional<Refusal> Bounded(T value, const SavedValue& fallback, const SavedLimits* limits) {
    if (!limits) return std::nullopt;
    // Comparing as double loses nothing, since both int and float values convert to it exactly.
    // The limits must be in order, low not above high, for std::clamp.
    const double kept = std::clamp(static_cast<double>(value), limits->low, limits->high);
    if (kept == static_cast<double>(value)) return std::nullopt;
    return Refusal{kept > value ? "is below its least value" : "is above its greatest value",
                   limits->nearest ? SavedValue(static_cast<T>(kept)) : fallback};
}

template <class V>
std::optional<Refusal> Parsed(const std::string& text, const SavedValue& fallback, V (*parse)(std::string_view)) {
    try {
        // The result is dropped because only success matters here; ReadSaved parses the text again
        // to get the value.
        parse(text);
        return std::nullopt;
    } catch (const std::exception&) {
        return Refusal{"cannot be read", fallback};
    }
}

/// Checks the stored value of `name` against the kind of `fallback` and against `limits`.
std::optional<Refusal> Check(std::string_view name, const SavedValue& fallback, const SavedLimits* limits) {
    const engine::PreferenceValue* stored = Preferences::Find(name);
    // An absent key is not a fault: ReadSaved supplies the default, and nothing is logged or
    // written.
    if (!stored) return std::nullopt;
    const Kind kind = fallback.GetKind();
    if (kind == Kind::None) return std::nullopt;
    // A bool is stored as an integer, so both kinds expect an int here.
    const bool integer = kind == Kind::Bool || kind == Kind::Int;
    const bool wanted = integer               ? std::holds_alternative<int>(*stored)
                        : kind == Kind::Float ? std::holds_alternative<float>(*stored)
                                              : std::holds_alternative<std::string>(*stored);
    // Past this point the stored type is known to match, so each std::get below cannot throw.
    if (!wanted) return Refusal{"is of another kind", fallback};
    switch (kind) {
        case Kind::None: return std::nullopt;
        case Kind::Bool: {
            const int value = std::get<int>(*stored);
            if (value == 0 || value == 1) return std::nullopt;
            return Refusal{"is neither 0 nor 1", fallback};
        }
        case Kind::Int: return Bounded(std::get<int>(*stored), fallback, limits);
        case Kind::Float: {
            const float value = std::get<float>(*stored);
            // This must come before Bounded, which would turn an infinity into a limit. NaN equals
            // nothing, itself included, so it would never count as kept unchanged.
            if (!std::isfinite(value)) return Refusal{"is not a finite number", fallback};
            return Bounded(value, fallback, limits);
        }
        default: break;
    }
    // The none, bool, int and float kinds have returned by now, and the kinds left are all stored
    // as text.
    const auto& text = std::get<std::string>(*stored);
    switch (kind) {
        case Kind::Text: {
            if (!limits || !limits->mend) return std::nullopt;
            // Mending an already mended text must give the same text back. Otherwise the
            // replacement would be refused again, with a new warning and write at each read.
            std::optional<std::string> mended = limits->mend(text);
            if (!mended) return Refusal{"cannot be used", fallback};
            if (*mended == text) return std::nullopt;
            return Refusal{"is partly unusable", SavedValue(std::move(*mended))};
        }
        case Kind::Vector2: return Parsed<engine::Vector2>(text, fallback, V2);
        case Kind::Vector2Int: return Parsed<engine::Vector2Int>(text, fallback, V2I);
        case Kind::Vector3: return Parsed<engine::Vector3>(text, fallback, V3);
        case Kind::Vector3Int: return Parsed<engine::Vector3Int>(text, fallback, V3I);
        case Kind::Vector4: return Parsed<engine::Vector4>(text, fallback, V4);
        case Kind::Color: return Parsed<engine::Color>(text, fallback, Col);
        default: return std::nullopt;
    }
}

}  // namespace

// Defined here so that the Get template can throw without its header including stdexcept.
void detail::ThrowNoValue(Data key) {
    throw std::out_of_range("no saved value has the key " + std::to_string(static_cast<int>(key)));
}

SavedValue Read(Data key) {
    const SavedValue* fallback = DefaultOf(key);
    // An empty result tells Get that the key has no value; the name and limits are not asked for.
    if (!fallback) return {};
    const std::string_view name = NameOf(key);
    if (std::optional<Refusal> refusal = Check(name, *fallback, LimitsOf(key))) {
        engine::Log::Warning("The saved value ", name, " ", refusal->why, "; it reads ", Shown(refusal->instead),
                             " from now on");
        // Written back, so that the next read finds a good value and the warning is not repeated.
        WriteSaved(name, *fallback, refusal->instead);
        return refusal->instead;
    }
    return ReadSaved(name, *fallback);
}

void Set(Data key, const SavedValue& value) {
    if (const SavedValue* fallback = DefaultOf(key)) WriteSaved(NameOf(key), *fallback, value);
}

SavedValue ReadSaved(std::string_view name, const SavedValue& fallback) {
    switch (fallback.GetKind()) {
        case Kind::None: return {};
        // Any integer other than 1 reads as false here, so a stored 2 gives false, whereas Read
        // refuses it and gives the default.
        case Kind::Bool: return Preferences::GetInt(name, fallback.As<bool>() ? 1 : 0) == 1;
        case Kind::Int: return Preferences::GetInt(name, fallback.As<int>());
        case Kind::Float: return Preferences::GetFloat(name, fallback.As<float>());
        case Kind::Text: return Preferences::GetString(name, fallback.As<std::string>());
        case Kind::Vector2: return ReadText<engine::Vector2>(name, fallback, V2);
        case Kind::Vector2Int: return ReadText<engine::Vector2Int>(name, fallback, V2I);
        case Kind::Vector3: return ReadText<engine::Vector3>(name, fallback, V3);
        case Kind::Vector3Int: return ReadText<engine::Vector3Int>(name, fallback, V3I);
        case Kind::Vector4: return ReadText<engine::Vector4>(name, fallback, V4);
        case Kind::Color: return ReadText<engine::Color>(name, fallback, Col);
    }
    return {};
}

void WriteSaved(std::string_view name, const SavedValue& fallback, const SavedValue& value) {
    const Kind kind = fallback.GetKind();
    // This comes before the kind test, which would otherwise reject an empty value for a text key.
    if (kind == Kind::Text && value.GetKind() == Kind::None) return Preferences::SetString(name, "");
    // Testing before the switch means a throw leaves the stored value untouched.
    if (value.GetKind() != kind) {
        throw WrongKind(std::string(name) + " keeps " + std::string(SavedValue::KindName(kind)) + " values, not " +
                        std::string(SavedValue::KindName(value.GetKind())));
    }
    switch (kind) {
        case Kind::None: return;
        case Kind::Bool: return Preferences::SetInt(name, value.As<bool>() ? 1 : 0);
        case Kind::Int: return Preferences::SetInt(name, value.As<int>());
        case Kind::Float: return Preferences::SetFloat(name, value.As<float>());
        case Kind::Text: return Preferences::SetString(name, value.As<std::string>());
        // The texts written by Str from here on must stay readable by the parsers named in Check
        // and ReadSaved, or the next Read would replace the value with the default.
        case Kind::Vector2: return Preferences::SetString(name, Str(value.As<engine::Vector2>()));
        case Kind::Vector2Int: return Preferences::SetString(name, Str(value.As<engine::Vector2Int>()));
        case Kind::Vector3: return Preferences::SetString(name, Str(value.As<engine::Vector3>()));
        case Kind::Vector3Int: return Preferences::SetString(name, Str(value.As<engine::Vector3Int>()));
        case Kind::Vector4: return Preferences::SetString(name, Str(value.As<engine::Vector4>()));
        case Kind::Color: return Preferences::SetString(name, Str(value.As<engine::Color>()));
    }
}
