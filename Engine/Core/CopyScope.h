#pragma once

#include <vector>

#include "Engine/Core/Ref.h"

namespace engine {

/// While one exists, copy-constructing a `Ref` to an announced entity gives a link to that entity's copy. This is how
/// the compiler's own copy constructors re-point links, also those inside containers and callbacks.
class CopyScope {
public:
    CopyScope();
    ~CopyScope();
    CopyScope(const CopyScope&) = delete;
    CopyScope& operator=(const CopyScope&) = delete;

    /// Sets a slot aside for the copy. Announce every entity before copying the first.
    void Announce(const Entity& original);

private:
    std::vector<std::uint32_t> originals_;
};

}  // namespace engine
