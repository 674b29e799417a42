#pragma once

#include <any>
#include <functional>
#include <string_view>

namespace engine {

class Component;

/// One field of a component type, reached by name. `set` throws `std::bad_any_cast` for a value of another type, and
/// both throw `std::bad_cast` for a component of another type. The name is kept as a view: give it a literal.
struct Field {
    template <class T, class Value>
    Field(std::string_view name, Value T::*member)
        : name(name),
          get([member](Component& owner) { return std::any(dynamic_cast<T&>(owner).*member); }),
          set([member](Component& owner, const std::any& value) {
              dynamic_cast<T&>(owner).*member = std::any_cast<Value>(value);
          }) {}

    /// A static field.
    template <class Value>
    Field(std::string_view name, Value* variable)
        : name(name),
          get([variable](Component&) { return std::any(*variable); }),
          set([variable](Component&, const std::any& value) { *variable = std::any_cast<Value>(value); }) {}

    std::string_view name;
    std::function<std::any(Component&)> get;
    std::function<void(Component&, const std::any&)> set;
};

}  // namespace engine
