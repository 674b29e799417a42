#pragma once

#include <any>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

enum class ComparisonType {
    Equals = 0,
    NotEqual = 1,
    GreaterThan = 2,
    SmallerThan = 3,
    SmallerOrEqual = 4,
    GreaterOrEqual = 5,
    Or = 6
};

enum class DisablingType { ReadOnly = 0, DontDraw = 1 };

/// For the editor's inspector: a field that it draws only while another field, `name`, compares as asked with
/// `value` (or, for `Or`, equals one of `values`). The game itself never reads it.
struct DrawIfAttribute {
    std::string name;
    std::type_index type;
    std::any value;
    ComparisonType comparisonType = ComparisonType::Equals;
    DisablingType disablingType = DisablingType::DontDraw;
    std::vector<std::any> values;

    DrawIfAttribute(std::string name, std::type_index type, std::any value,
                    ComparisonType comparisonType = ComparisonType::Equals,
                    DisablingType disablingType = DisablingType::DontDraw)
        : name(std::move(name)),
          type(type),
          value(std::move(value)),
          comparisonType(comparisonType),
          disablingType(disablingType) {}
    DrawIfAttribute(std::string name, std::type_index type, std::vector<std::any> values)
        : name(std::move(name)), type(type), comparisonType(ComparisonType::Or), values(std::move(values)) {}
};
