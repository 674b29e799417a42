#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Log.h"
#include "Other/Tools/ExtensionString.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "Other/Tools/M.h"

// Helpers on lists. Lists and arrays are both `std::vector` here, so one set serves both; texts are never absent, so
// the helpers that drop absent texts drop the empty ones.

template <class T>
bool IsEmpty(const std::vector<T>& a) {
    return a.empty();
}

template <class T>
std::vector<T> Cln(const std::vector<T>& a) {
    return a;
}

/// The element `idx` places from the end (0 is the last); `std::out_of_range` outside the list.
template <class T>
const T& Last(const std::vector<T>& a, int idx = 0) {
    if (idx < 0 || idx >= static_cast<int>(a.size())) throw std::out_of_range("no element that far from the end");
    return a[a.size() - 1 - static_cast<std::size_t>(idx)];
}

/// Any index, wrapped around: -1 is the last element. `std::out_of_range` for an empty list.
template <class T>
const T& RepIdx(const std::vector<T>& a, int idx) {
    return a[static_cast<std::size_t>(M::RepIdx(idx, static_cast<int>(a.size())))];
}

/// Logs the joined elements as one line.
template <class T>
void Print(const std::vector<T>& a, std::string_view separator = ", ") {
    engine::Log::Info(Str(a, separator));
}

/// Appends `add` in place and returns `a`. A list cannot be added to itself (`std::invalid_argument`).
template <class T>
std::vector<T>& Add(std::vector<T>& a, const std::vector<T>& add) {
    if (&a == &add && !add.empty()) throw std::invalid_argument("list added to itself");
    a.insert(a.end(), add.begin(), add.end());
    return a;
}

template <class V, class T, class Convert>
std::vector<V> TypeCast(const std::vector<T>& a, Convert convert) {
    std::vector<V> result;
    result.reserve(a.size());
    for (const T& element : a) result.push_back(convert(element));
    return result;
}

/// Each element converted to `V`.
template <class V, class T>
std::vector<V> TypeCast(const std::vector<T>& a) {
    return TypeCast<V>(a, [](const T& element) { return static_cast<V>(element); });
}

/// The conversions of the texts that are not empty, in order.
template <class T, class Convert>
std::vector<T> Parse(const std::vector<std::string>& texts, Convert convert) {
    std::vector<T> result;
    for (const std::string& text : texts) {
        if (!text.empty()) result.push_back(convert(text));
    }
    return result;
}

inline std::vector<std::string> RmvNull(const std::vector<std::string>& texts) {
    return Parse<std::string>(texts, [](const std::string& text) { return text; });
}

/// The texts that are not empty, with their white space removed; one of white space only becomes empty and stays.
inline std::vector<std::string> RmvSpc(const std::vector<std::string>& texts) {
    return Parse<std::string>(texts, [](const std::string& text) { return RmvWhiteSpace(text); });
}

inline std::string RmvSpcStr(const std::vector<std::string>& texts, std::string_view separator = ", ") {
    return Str(RmvSpc(texts), separator);
}
