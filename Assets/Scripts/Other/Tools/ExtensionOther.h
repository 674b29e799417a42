#pragma once

// Tests for absent values and defaults.

/// Whether a pointer or link is empty. The engine's links also test empty once their target is destroyed.
template <class T>
bool Null(const T& reference) {
    return !reference;
}

template <class T>
bool NotNull(const T& reference) {
    return !Null(reference);
}

/// Whether the value equals a default-made one: for a vector or colour, every component exactly 0.
template <class T>
bool IsDefault(const T& value) {
    return value == T{};
}
