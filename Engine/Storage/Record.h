#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Storage/JsonReader.h"
#include "Engine/Storage/JsonWriter.h"

/// Names a plain record's fields, once, inside its definition, so that `ToJson` and `FromJson` can write and read it:
///
///     struct Machine {
///         std::string name;
///         int workers = 1;
///         std::vector<int> progress{0, 0};
///         RECORD_FIELDS(name, workers, progress)
///     };
///
/// A field may be a bool, a number, an enumeration (as its number), a `std::string`, another record, or a
/// `std::vector` of any of these. Its JSON member has the field's name; members follow the order given here.
#define RECORD_FIELDS(...)                               \
    template <class Self, class Visit>                   \
    static void VisitFields(Self& self, Visit&& visit) { \
        ENGINE_RECORD_EACH(__VA_ARGS__)                  \
    }

// Visits up to 64 fields: each rescan of the expansion peels one more field off the list.
#define ENGINE_RECORD_EACH(...) __VA_OPT__(ENGINE_RECORD_EXPAND(ENGINE_RECORD_VISIT(__VA_ARGS__)))
#define ENGINE_RECORD_VISIT(field, ...) \
    visit(#field, self.field);          \
    __VA_OPT__(ENGINE_RECORD_AGAIN ENGINE_RECORD_PARENS(__VA_ARGS__))
#define ENGINE_RECORD_AGAIN() ENGINE_RECORD_VISIT
#define ENGINE_RECORD_PARENS ()
#define ENGINE_RECORD_EXPAND(...) ENGINE_RECORD_EXPAND16(ENGINE_RECORD_EXPAND16(ENGINE_RECORD_EXPAND16(__VA_ARGS__)))
#define ENGINE_RECORD_EXPAND16(...) ENGINE_RECORD_EXPAND4(ENGINE_RECORD_EXPAND4(ENGINE_RECORD_EXPAND4(__VA_ARGS__)))
#define ENGINE_RECORD_EXPAND4(...) ENGINE_RECORD_EXPAND1(ENGINE_RECORD_EXPAND1(ENGINE_RECORD_EXPAND1(__VA_ARGS__)))
#define ENGINE_RECORD_EXPAND1(...) __VA_ARGS__

namespace engine {

/// A type with `RECORD_FIELDS`.
template <class T>
concept Record = requires(T& record) {
    T::VisitFields(record, [](const char*, auto&) {});
};

enum class JsonStyle { Compact, Indented };

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
void WriteJson(JsonWriter& out, const T& value) {
    if constexpr (Record<T>) {
        out.BeginObject();
        T::VisitFields(value, [&](const char* name, const auto& field) {
            out.Key(name);
            WriteJson(out, field);
        });
        out.End();
    } else if constexpr (IsVector<T>::value) {
        out.BeginArray();
        for (const auto& element : value) WriteJson(out, static_cast<const typename T::value_type&>(element));
        out.End();
    } else if constexpr (std::same_as<T, bool>) {
        out.Bool(value);
    } else if constexpr (std::is_enum_v<T> || std::integral<T>) {
        out.Int(static_cast<std::int64_t>(value));
    } else if constexpr (std::same_as<T, float>) {
        out.Float(value);
    } else if constexpr (std::floating_point<T>) {
        out.Double(value);
    } else {
        static_assert(std::same_as<T, std::string>,
                      "a record field must be a bool, number, enumeration, string, "
                      "record or vector");
        out.Text(value);
    }
}

/// Leaves `value` as it is where the JSON lacks it or holds something else.
template <class T>
void ReadJson(JsonReader& in, T& value) {
    if constexpr (Record<T>) {
        if (!in.IsObject()) return;
        T::VisitFields(value, [&](const char* name, auto& field) {
            in.EnterMember(name);
            ReadJson(in, field);
            in.Leave();
        });
    } else if constexpr (IsVector<T>::value) {
        if (!in.IsArray()) return;
        value.clear();
        for (std::size_t i = 0, size = in.ArraySize(); i < size; ++i) {
            typename T::value_type element{};
            in.EnterElement(i);
            ReadJson(in, element);
            in.Leave();
            value.push_back(std::move(element));
        }
    } else if constexpr (std::same_as<T, bool>) {
        if (const std::optional<bool> read = in.Bool()) value = *read;
    } else if constexpr (std::is_enum_v<T>) {
        if (const std::optional<std::int64_t> read = in.Int()) value = static_cast<T>(*read);
    } else if constexpr (std::integral<T>) {
        const std::optional<std::int64_t> read = in.Int();
        if (read && std::in_range<T>(*read)) value = static_cast<T>(*read);
    } else if constexpr (std::floating_point<T>) {
        if (const std::optional<double> read = in.Number()) value = static_cast<T>(*read);
    } else {
        if (std::optional<std::string> read = in.Text()) value = std::move(*read);
    }
}

}  // namespace detail

template <Record T>
std::string ToJson(const T& record, JsonStyle style = JsonStyle::Compact) {
    JsonWriter out;
    detail::WriteJson(out, record);
    return out.Dump(style == JsonStyle::Indented);
}

/// Sets the fields that `text` gives a value of their kind; the others keep theirs. False, changing nothing, when
/// `text` is not a JSON object.
template <Record T>
bool FillFromJson(std::string_view text, T& record) {
    std::optional<JsonReader> in = JsonReader::Parse(text);
    if (!in || !in->IsObject()) return false;
    detail::ReadJson(*in, record);
    return true;
}

/// A `T` as constructed, with the fields that `text` gives; empty when `text` is not a JSON object.
template <Record T>
std::optional<T> FromJson(std::string_view text) {
    T record{};
    if (!FillFromJson(text, record)) return std::nullopt;
    return record;
}

}  // namespace engine
