#pragma once

#include <utility>

#include "Engine/Core/Time.h"
#include "Engine/Storage/Record.h"

/// A value stamped with the scaled game time, in seconds, at which it was set.
template <class T>
struct VarTime {
    T value{};
    float time = 0;

    VarTime() = default;
    VarTime(T value, float time) { Set(std::move(value), time); }

    void Set(T newValue) { Set(std::move(newValue), static_cast<float>(engine::Time::Now())); }
    void Set(T newValue, float at) {
        value = std::move(newValue);
        time = at;
    }

    RECORD_FIELDS(value, time)
};
