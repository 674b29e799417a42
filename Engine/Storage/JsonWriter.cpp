#include "Engine/Storage/JsonWriter.h"

#include <charconv>
#include <stdexcept>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// The JSON library frees a value with a work list, so its destructor could only throw when memory runs out.
struct JsonWriter::Tree {  // NOLINT(bugprone-exception-escape)
    nlohmann::ordered_json root;
    /// The objects and arrays that are open, innermost last; empty before the first value.
    std::vector<nlohmann::ordered_json*> open;
    std::string key;
    bool done = false;

    nlohmann::ordered_json& Place(nlohmann::ordered_json value) {
        if (open.empty()) {
            if (done) throw std::logic_error("a JSON writer takes one value");
            done = true;
            return root = std::move(value);
        }
        nlohmann::ordered_json& parent = *open.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return parent.back();
        }
        return parent[std::exchange(key, {})] = std::move(value);
    }
};

JsonWriter::JsonWriter() : tree_(std::make_unique<Tree>()) {}

JsonWriter::~JsonWriter() = default;

void JsonWriter::Key(std::string_view key) { tree_->key = key; }

void JsonWriter::BeginObject() { tree_->open.push_back(&tree_->Place(nlohmann::ordered_json::object())); }

void JsonWriter::BeginArray() { tree_->open.push_back(&tree_->Place(nlohmann::ordered_json::array())); }

void JsonWriter::End() { tree_->open.pop_back(); }

void JsonWriter::Bool(bool value) { tree_->Place(value); }

void JsonWriter::Int(std::int64_t value) { tree_->Place(value); }

void JsonWriter::Float(float value) {
    // Through its shortest text, so that 0.1f is written as 0.1 rather than as the double nearest to it.
    char text[32];
    auto* const end = std::to_chars(text, text + sizeof text, value).ptr;
    double widened = value;
    std::from_chars(text, end, widened);
    tree_->Place(widened);
}

void JsonWriter::Double(double value) { tree_->Place(value); }

void JsonWriter::Text(std::string_view value) { tree_->Place(std::string(value)); }

std::string JsonWriter::Dump(bool indented) const {
    // Text that is not valid UTF-8 is kept as it is rather than refused.
    return tree_->root.dump(indented ? 4 : -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine
