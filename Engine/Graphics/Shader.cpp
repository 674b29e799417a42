/*
 * Keeps the built-in shaders in one static table, so pointers from a lookup stay valid.
 */
#include "Engine/Graphics/Shader.h"

namespace engine {

std::span<const Shader> Shader::All() {
    static const Shader shaders[] = {{"Standard", true, kGeometryQueue}, {"Unlit", false, kGeometryQueue}};
    return shaders;
}

const Shader* Shader::Find(std::string_view name) {
    for (const Shader& shader : All()) {
        if (shader.name_ == name) return &shader;
    }
    return nullptr;
}

// Relies on the lit shader being first.
const Shader& Shader::Standard() { return All().front(); }

}  // namespace engine
