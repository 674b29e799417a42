#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Builds one JSON value from a stream of calls, members in the order written. `Record.h` drives it.
class JsonWriter {
public:
    JsonWriter();
    ~JsonWriter();

    /// Inside an object, each value follows its `Key`.
    void Key(std::string_view key);
    void BeginObject();
    void BeginArray();
    /// Ends the innermost object or array.
    void End();

    void Bool(bool value);
    void Int(std::int64_t value);
    /// Written with the fewest digits that read back as the same float.
    void Float(float value);
    void Double(double value);
    void Text(std::string_view value);

    /// No spaces or line breaks; `indented` puts each member on its own line, four spaces a level.
    std::string Dump(bool indented) const;

private:
    struct Tree;
    std::unique_ptr<Tree> tree_;
};

}  // namespace engine
