#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

// The members of an enumeration and their names, read from the compiler at compile time, so that no list repeats a
// declaration. Only values 0 to kEnumValueLimit - 1 are looked at; every enumeration of the game fits.
inline constexpr std::size_t kEnumValueLimit = 128;

namespace detail {

/// The compiler spells a template argument that is a member by its qualified name, and any other value as a cast.
template <auto Value>
constexpr std::string_view MemberName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::size_t start = signature.find("Value = ") + 8;
    constexpr std::size_t end = signature.find_first_of(";]", start);
    constexpr std::string_view spelled = signature.substr(start, end - start);
    if constexpr (spelled.empty() || spelled.front() == '(' || (spelled.front() >= '0' && spelled.front() <= '9') ||
                  spelled.front() == '-') {
        return {};
    } else {
        return spelled.substr(spelled.rfind(':') + 1);
    }
}

template <class E, std::size_t... Values>
constexpr std::array<std::string_view, sizeof...(Values)> NamesByValue(std::index_sequence<Values...>) {
    return {MemberName<static_cast<E>(Values)>()...};
}

template <class E>
inline constexpr auto kNamesByValue = NamesByValue<E>(std::make_index_sequence<kEnumValueLimit>());

template <class E>
constexpr std::size_t CountMembers() {
    std::size_t count = 0;
    for (std::string_view name : kNamesByValue<E>) count += !name.empty();
    return count;
}

template <class E>
constexpr auto ListMembers() {
    std::array<E, CountMembers<E>()> members{};
    std::size_t next = 0;
    for (std::size_t value = 0; value < kEnumValueLimit; ++value) {
        if (!kNamesByValue<E>[value].empty()) members[next++] = static_cast<E>(value);
    }
    return members;
}

template <class E>
constexpr auto ListNames() {
    std::array<std::string_view, CountMembers<E>()> names{};
    std::size_t next = 0;
    for (std::string_view name : kNamesByValue<E>) {
        if (!name.empty()) names[next++] = name;
    }
    return names;
}

}  // namespace detail

template <class E>
concept Enumeration = std::is_enum_v<E>;

/// Every member, in ascending value order.
template <Enumeration E>
inline constexpr auto kMembers = detail::ListMembers<E>();

/// The members' names as declared, in the same order.
template <Enumeration E>
inline constexpr auto kMemberNames = detail::ListNames<E>();

/// The member's name as declared; empty for a value that names no member.
template <Enumeration E>
constexpr std::string_view NameOf(E value) {
    const auto raw = static_cast<std::underlying_type_t<E>>(value);
    if constexpr (std::is_signed_v<decltype(raw)>) {
        if (raw < 0) return {};
    }
    const auto index = static_cast<std::size_t>(raw);
    return index < kEnumValueLimit ? detail::kNamesByValue<E>[index] : std::string_view();
}
