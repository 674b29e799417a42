#pragma once

#include <stdexcept>

namespace engine {

/// Base of a system of which one exists at a time, owned by the runtime or the host and reached from anywhere.
template <class T>
class Service {
public:
    static bool Exists() { return current_ != nullptr; }
    static T& Current() {
        if (!current_) throw std::logic_error("an engine service was used outside a runtime");
        return *static_cast<T*>(current_);
    }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() {
        if (current_) throw std::logic_error("only one runtime can exist at a time");
        current_ = this;
    }
    ~Service() { current_ = nullptr; }

private:
    static inline Service* current_ = nullptr;
};

}  // namespace engine
