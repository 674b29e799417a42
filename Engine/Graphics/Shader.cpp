#include "Engine/Graphics/Shader.h"

namespace engine {

const Shader* Shader::All(std::size_t& count) {
    static const Shader shaders[] = {{"Standard", true, kGeometryQueue}, {"Unlit", false, kGeometryQueue}};
    count = std::size(shaders);
    return shaders;
}

const Shader* Shader::Find(std::string_view name) {
    std::size_t count = 0;
    const Shader* shaders = All(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (shaders[i].name_ == name) return &shaders[i];
    }
    return nullptr;
}

const Shader& Shader::Standard() {
    std::size_t count = 0;
    return All(count)[0];
}

}  // namespace engine
