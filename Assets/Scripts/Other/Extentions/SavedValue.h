#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector.h"

/// A saved value read or written as another kind than its key's.
struct WrongKind : std::invalid_argument {
    using invalid_argument::invalid_argument;
};

/// A value of one of the kinds that a saved key can hold, or none. The kind is that of the value it was made from:
/// pass `2.5f`, not `2.5`, and `5` makes an int, never a float.
class SavedValue {
public:
    enum class Kind { None, Bool, Int, Float, Text, Vector2, Vector2Int, Vector3, Vector3Int, Vector4, Color };

    SavedValue() = default;
    SavedValue(std::nullptr_t) {}
    SavedValue(bool value) : value_(value) {}
    SavedValue(int value) : value_(value) {}
    SavedValue(float value) : value_(value) {}
    /// A null pointer makes no value, as `nullptr` does.
    SavedValue(const char* value) {
        if (value) value_ = std::string(value);
    }
    SavedValue(std::string_view value) : value_(std::string(value)) {}
    SavedValue(std::string value) : value_(std::move(value)) {}
    SavedValue(engine::Vector2 value) : value_(value) {}
    SavedValue(engine::Vector2Int value) : value_(value) {}
    SavedValue(engine::Vector3 value) : value_(value) {}
    SavedValue(engine::Vector3Int value) : value_(value) {}
    SavedValue(engine::Vector4 value) : value_(value) {}
    SavedValue(engine::Color value) : value_(value) {}

    Kind GetKind() const { return static_cast<Kind>(value_.index()); }

    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(value_);
    }
    /// Throws `WrongKind` unless the value is a `T`.
    template <class T>
    const T& As() const {
        if (const T* value = std::get_if<T>(&value_)) return *value;
        throw WrongKind(std::string("a saved value of kind ") + std::string(KindName(GetKind())) + " was taken as " +
                        std::string(KindName(SavedValue(T{}).GetKind())));
    }

    bool operator==(const SavedValue&) const = default;

    static std::string_view KindName(Kind kind);

private:
    std::variant<std::monostate, bool, int, float, std::string, engine::Vector2, engine::Vector2Int, engine::Vector3,
                 engine::Vector3Int, engine::Vector4, engine::Color>
        value_;
};
