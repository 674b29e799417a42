#pragma once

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
// A key that was never written reads its default; so does one that holds a value of another kind than its default's.
/// The default of `key`, which also fixes its kind; the game's defaults table supplies it. Null for a key without one.
const SavedValue* DefaultOf(Data key);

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

/// The same by name, with the default given: what the keys above do once their default is known.
SavedValue ReadSaved(std::string_view name, const SavedValue& fallback);
/// Throws `WrongKind` unless `value` is of the kind of `fallback`.
void WriteSaved(std::string_view name, const SavedValue& fallback, const SavedValue& value);
