#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "Main/Enum.h"
#include "Other/Extentions/SavedValue.h"

// Saved values by key. A key is stored under its member's name ("Coin"), in the kind of its default in the game's
// defaults table: bools as the integers 1 and 0, ints, floats and texts as themselves, vectors and colours as their
// text forms (ExtensionTypeCast.h, which also has the short reads `I`, `B`, `Str`, ... of a key). Nothing is cached:
// every read asks the saved values, every write reaches them at once.
//
// A key that was never written reads its default. A stored value that the game cannot use reads as the nearest one
// it can (a number beyond its key's limits as the nearer limit, a text as its mended form) or, when there is none
// (another kind, a bool that is neither 0 nor 1, a float that is not finite, a vector text that does not parse, a text
// beyond mending, an index out of range), as the default. The replacement is written back with one warning, so a bad
// value is reported once and the other keys stay as they are.

/// The default of `key`, which also fixes its kind; the game's defaults table supplies it. Null for a key without one.
const SavedValue* DefaultOf(Data key);

/// What a saved key may hold beyond its kind.
struct SavedLimits {
    /// Inclusive bounds of an int or float key.
    double low = std::numeric_limits<double>::lowest();
    double high = std::numeric_limits<double>::max();
    /// Whether a number beyond the bounds reads as the nearer bound, as a count or an upgrade level does; when not
    /// (an index, a choice, a set of marks, where the nearest value means something else) it reads as the default.
    bool nearest = true;
    /// For a text key: the nearest text that the game can use (the text itself when it can), or none when the default
    /// must stand in. Null accepts every text.
    std::optional<std::string> (*mend)(std::string_view text) = nullptr;
};
/// The limits of `key`, kept beside the game's defaults table; null for a key that takes every value of its kind.
const SavedLimits* LimitsOf(Data key);

/// The saved value in the key's own kind; none for a number outside `Data`.
SavedValue Read(Data key);

namespace detail {
[[noreturn]] void ThrowNoValue(Data key);
}  // namespace detail

/// The saved value of `key` as a `T`. Throws `WrongKind` unless `T` is the key's kind: an int key does not read as a
/// float. For a number outside `Data` a text reads empty, and every other kind throws `std::out_of_range`.
template <class T>
T Get(Data key) {
    const SavedValue value = Read(key);
    if constexpr (std::is_same_v<T, std::string>) {
        if (value.GetKind() == SavedValue::Kind::None) return {};
    } else if (value.GetKind() == SavedValue::Kind::None) {
        detail::ThrowNoValue(key);
    }
    return value.As<T>();
}

/// Writes `value` under `key` at once. Throws `WrongKind`, and writes nothing, unless the value is of the key's kind
/// (none counts as an empty text). A number outside `Data` is ignored.
void Set(Data key, const SavedValue& value);

/// The same by name, with the default given: what the keys above do once their default is known. A value of another
/// kind, or one that cannot be parsed, is left to the caller here: nothing is checked, warned about or written back.
SavedValue ReadSaved(std::string_view name, const SavedValue& fallback);
/// Throws `WrongKind` unless `value` is of the kind of `fallback`.
void WriteSaved(std::string_view name, const SavedValue& fallback, const SavedValue& value);
