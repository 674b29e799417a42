#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"

namespace engine {

class Object;

/// Where below an object something acts: the object itself (the default), a path of child names such as
/// "Body/Arm", or a path of child indices such as {0, 2}.
class ChildPath {
public:
    ChildPath() = default;
    ChildPath(const char* names) : ChildPath(std::string(names)) {}
    ChildPath(std::string names);
    ChildPath(std::initializer_list<int> indices) : indices_(indices), byIndex_(true) {}
    ChildPath(std::span<const int> indices) : indices_(indices.begin(), indices.end()), byIndex_(true) {}
    /// For a named constant such as `constexpr int kArm[] = {0, 2};`.
    template <std::size_t N>
    ChildPath(const int (&indices)[N]) : ChildPath(std::span<const int>(indices)) {}

    /// Empty when the path leads nowhere.
    Ref<Object> Resolve(Object& root) const;
    bool IsSelf() const { return names_.empty() && indices_.empty(); }
    /// "Body/Arm" or "0/2"; empty for the object itself.
    std::string ToText() const;

    bool operator==(const ChildPath&) const = default;

private:
    std::string names_;
    std::vector<int> indices_;
    bool byIndex_ = false;
};

}  // namespace engine
