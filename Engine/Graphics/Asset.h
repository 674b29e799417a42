#pragma once

#include <cstdint>

namespace engine {

/// Base of the shared data that a renderer keeps its own copy of.
class Asset {
public:
    /// Differs between any two assets and any two contents of one asset.
    std::uint64_t Version() const { return version_; }
    /// Call after changing an asset that may already have been drawn.
    void MarkChanged() { version_ = ++lastVersion_; }

protected:
    Asset() = default;
    Asset(const Asset&) {}
    Asset& operator=(const Asset&) {
        MarkChanged();
        return *this;
    }
    ~Asset() = default;

private:
    static inline std::uint64_t lastVersion_ = 0;
    std::uint64_t version_ = ++lastVersion_;
};

}  // namespace engine
