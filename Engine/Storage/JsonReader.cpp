/*
 * Answers questions about a parsed JSON tree by keeping a path of pointers from the root to the
 * current value. Entering pushes one pointer, null when there is nothing to enter, and Leave pops
 * one, so each Enter call needs its own Leave whether or not it found anything. The getters look
 * only at the last pointer and test its kind before converting.
 */
#include "Engine/Storage/JsonReader.h"

#include <cmath>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// The JSON library frees a value with a work list, so its destructor could only throw when memory runs out.
struct JsonReader::Tree {  // NOLINT(bugprone-exception-escape)
    nlohmann::ordered_json root;
    /// The current value is the last; null stands for a missing one.
    std::vector<const nlohmann::ordered_json*> path;

    const nlohmann::ordered_json* Current() const { return path.back(); }
};

// The root goes in first and Leave never removes it, so Current always has a last entry to return.
// The pointers survive a move of the reader, since the tree itself stays where it is on the heap.
JsonReader::JsonReader(std::unique_ptr<Tree> tree) : tree_(std::move(tree)) { tree_->path.push_back(&tree_->root); }

JsonReader::JsonReader(JsonReader&&) noexcept = default;

// Defaulted here, where Tree is complete, because unique_ptr needs the full type to delete it.
JsonReader::~JsonReader() = default;

std::optional<JsonReader> JsonReader::Parse(std::string_view text) {
    auto tree = std::make_unique<Tree>();
    // With exceptions switched off, the parser marks bad text as a discarded value instead of
    // throwing. The text "null" is valid JSON and gives a reader whose root is present but null.
    tree->root = nlohmann::ordered_json::parse(text, nullptr, false);
    if (tree->root.is_discarded()) return std::nullopt;
    return JsonReader(std::move(tree));
}

void JsonReader::EnterMember(std::string_view key) {
    const nlohmann::ordered_json* current = tree_->Current();
    const nlohmann::ordered_json* member = nullptr;
    if (current && current->is_object()) {
        const auto found = current->find(key);
        if (found != current->end()) member = &*found;
    }
    tree_->path.push_back(member);
}

void JsonReader::EnterElement(std::size_t index) {
    const nlohmann::ordered_json* current = tree_->Current();
    // The bounds are checked first because the library's const operator[] does not check them.
    const bool inside = current && current->is_array() && index < current->size();
    tree_->path.push_back(inside ? &(*current)[index] : nullptr);
}

void JsonReader::Leave() {
    if (tree_->path.size() > 1) tree_->path.pop_back();
}

bool JsonReader::IsObject() const { return tree_->Current() && tree_->Current()->is_object(); }

bool JsonReader::IsArray() const { return tree_->Current() && tree_->Current()->is_array(); }

std::size_t JsonReader::ArraySize() const { return IsArray() ? tree_->Current()->size() : 0; }

std::optional<bool> JsonReader::Bool() const {
    const nlohmann::ordered_json* current = tree_->Current();
    if (!current || !current->is_boolean()) return std::nullopt;
    return current->get<bool>();
}

// The parser stores non-negative whole numbers as unsigned and negative ones as signed, so both
// forms are handled. 18446744073709551615 does not fit in 64 signed bits and gives nothing.
std::optional<std::int64_t> JsonReader::Int() const {
    const nlohmann::ordered_json* current = tree_->Current();
    if (!current) return std::nullopt;
    if (current->is_number_integer() && !current->is_number_unsigned()) return current->get<std::int64_t>();
    if (current->is_number_unsigned()) {
        const auto value = current->get<std::uint64_t>();
        if (std::in_range<std::int64_t>(value)) return static_cast<std::int64_t>(value);
        return std::nullopt;
    }
    // 5.0 passes, while 5.5 truncates to 5 and is refused. The bound lies a little below 2^63,
    // about 9.223e18, which keeps the cast defined and also shuts out infinities.
    if (current->is_number_float()) {
        const double value = current->get<double>();
        // Whole numbers written with a point, such as 5.0, still count.
        if (std::trunc(value) == value && std::abs(value) < 9.2e18) return static_cast<std::int64_t>(value);
    }
    return std::nullopt;
}

// Whole numbers are accepted too and converted, so beyond 2^53 they may be rounded.
std::optional<double> JsonReader::Number() const {
    const nlohmann::ordered_json* current = tree_->Current();
    if (!current || !current->is_number()) return std::nullopt;
    return current->get<double>();
}

std::optional<std::string> JsonReader::Text() const {
    const nlohmann::ordered_json* current = tree_->Current();
    if (!current || !current->is_string()) return std::nullopt;
    return current->get<std::string>();
}

}  // namespace engine
