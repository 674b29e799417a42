/*
 * Finds shipped files from where the executable lies.
 */
#include "Engine/Core/Application.h"

#include <filesystem>

namespace engine {

std::string Application::ResourcePath(std::string_view name) {
    // Read once; /opt/x/bin/app gives /opt/x.
    static const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return prefix / "share" / "brickstead" / name;
}

}  // namespace engine
