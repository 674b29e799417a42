#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Walks one parsed JSON value. There is always a current value, which may be missing: then every question about it
/// gives nothing, and entering any member or element of it gives a missing value again. `Record.h` drives it.
class JsonReader {
public:
    /// Empty when `text` is not JSON.
    static std::optional<JsonReader> Parse(std::string_view text);

    JsonReader(JsonReader&&) noexcept;
    ~JsonReader();

    /// Makes a member of the current object current, until `Leave`.
    void EnterMember(std::string_view key);
    /// Makes an element of the current array current, until `Leave`.
    void EnterElement(std::size_t index);
    void Leave();

    bool IsObject() const;
    bool IsArray() const;
    /// 0 for anything but an array.
    std::size_t ArraySize() const;
    /// Each is empty when the current value is missing or of another kind; `Int` also for a number with a fraction.
    std::optional<bool> Bool() const;
    std::optional<std::int64_t> Int() const;
    std::optional<double> Number() const;
    std::optional<std::string> Text() const;

private:
    struct Tree;
    explicit JsonReader(std::unique_ptr<Tree> tree);

    std::unique_ptr<Tree> tree_;
};

}  // namespace engine
