/*
 * Helpers for tests that damage saved values and then check the recovery. StoreBad writes a
 * damaged value straight into the preferences, choosing it by the kind of the key's default, and
 * Usable later tells whether what is stored fits that kind and the key's limits. Looping over
 * AllKeys and kBadForms covers every combination.
 */
#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Storage/Preferences.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/Enums.h"

namespace tests {

/// The ways a saved value goes bad: another program wrote the file, a disk mangled it, an older build left it.
enum class BadForm { WrongKind, Empty, Negative, Huge, Garbage };
// Kept by hand: a new form must be added here too, or loops over this list will skip it.
inline constexpr BadForm kBadForms[] = {BadForm::WrongKind, BadForm::Empty, BadForm::Negative, BadForm::Huge,
                                        BadForm::Garbage};

inline const char* BadFormName(BadForm form) {
    switch (form) {
        case BadForm::WrongKind: return "WrongKind";
        case BadForm::Empty: return "Empty";
        case BadForm::Negative: return "Negative";
        case BadForm::Huge: return "Huge";
        case BadForm::Garbage: return "Garbage";
    }
    return "";
}

/// Every member of `Data`, in order.
inline std::vector<Data> AllKeys() { return {kMembers<Data>.begin(), kMembers<Data>.end()}; }

/// Stores a value of `form` under `key` as it is, past the checks of the saved-value calls.
inline void StoreBad(Data key, BadForm form) {
    using engine::Preferences;
    const std::string name(NameOf(key));
    // The length is given because the text contains a zero byte, at which the constructor without
    // a length would stop.
    const std::string garbage("\xff\xfe\x01{]\x00,x,\x9f", 10);
    switch (DefaultOf(key)->GetKind()) {
        case SavedValue::Kind::Bool:
        case SavedValue::Kind::Int:
            // The digits are fine and only the stored type is wrong, so a reader that checks the
            // text alone would miss it.
            if (form == BadForm::WrongKind) Preferences::SetString(name, "12");
            if (form == BadForm::Empty) Preferences::SetString(name, "");
            if (form == BadForm::Negative) Preferences::SetInt(name, -7);
            // Still a proper int, so only a range check can reject it.
            if (form == BadForm::Huge) Preferences::SetInt(name, std::numeric_limits<int>::max());
            if (form == BadForm::Garbage) Preferences::SetString(name, garbage);
            return;
        case SavedValue::Kind::Float:
            if (form == BadForm::WrongKind) Preferences::SetString(name, "2.5");
            if (form == BadForm::Empty) Preferences::SetString(name, "");
            if (form == BadForm::Negative) Preferences::SetFloat(name, -2.5f);
            if (form == BadForm::Huge) Preferences::SetFloat(name, std::numeric_limits<float>::infinity());
            // NaN is of the right kind but compares false with every limit.
            if (form == BadForm::Garbage) Preferences::SetFloat(name, std::nanf(""));
            return;
        default:
            if (form == BadForm::WrongKind) Preferences::SetInt(name, 5);
            if (form == BadForm::Empty) Preferences::SetString(name, "");
            if (form == BadForm::Negative) Preferences::SetString(name, "-1");
            if (form == BadForm::Huge) Preferences::SetString(name, std::string(100'000, '9'));
            if (form == BadForm::Garbage) Preferences::SetString(name, garbage);
            return;
    }
}

/// What `key` holds now is of its kind and within its limits, so that reading it replaces nothing.
inline bool Usable(Data key) {
    const SavedLimits* limits = LimitsOf(key);
    const engine::PreferenceValue* stored = engine::Preferences::Find(NameOf(key));
    // Nothing stored means nothing to replace.
    if (!stored) return true;
    // Both ends are inclusive, and a key without limits accepts every number; that is why the
    // Float case tests isfinite separately.
    const auto within = [&](double value) { return !limits || (value >= limits->low && value <= limits->high); };
    switch (DefaultOf(key)->GetKind()) {
        case SavedValue::Kind::Bool:
            // A Bool is stored as the int 0 or 1, so any other number or kind fails.
            return *stored == engine::PreferenceValue(0) || *stored == engine::PreferenceValue(1);
        case SavedValue::Kind::Int: return std::holds_alternative<int>(*stored) && within(std::get<int>(*stored));
        case SavedValue::Kind::Float:
            return std::holds_alternative<float>(*stored) && std::isfinite(std::get<float>(*stored)) &&
                   within(std::get<float>(*stored));
        default: {
            // get_if gives null when another kind is stored, which the next line turns into false.
            const std::string* text = std::get_if<std::string>(stored);
            // A text is within its limits when mending it changes nothing.
            return text && (!limits || !limits->mend || limits->mend(*text) == *text);
        }
    }
}

}  // namespace tests
