/*
 * Gives component types readable names and dense indices, under which each TypeFilter caches its
 * answers.
 */
#include "Engine/Scene/ComponentType.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Without a colon, npos + 1 wraps to 0 and keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

std::size_t ComponentType::NextIndex() {
    static std::size_t count = 0;
    return count++;
}

bool TypeFilter::Accepts(const ComponentType& type, const Component& sample) {
    if (answers_.size() <= type.index) answers_.resize(type.index + 1);
    Answer& answer = answers_[type.index];
    // The answer depends only on the concrete class, so one sample settles it for that type.
    if (answer == Answer::Unknown) answer = test_(&sample) ? Answer::Yes : Answer::No;
    return answer == Answer::Yes;
}

}  // namespace engine
