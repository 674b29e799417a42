/*
 * Lists the generators in a static table, which keeps the returned span valid;
 * `ExtensionGameObject` follows the two generators whose headers it reads.
 */
#include "Other/Editor/Generators.h"

#include "Other/Editor/EnumSources.h"
#include "Other/Editor/ShortcutSources.h"
#include "Other/Editor/VectorSources.h"

std::span<const Generator> Generators() {
    static constexpr Generator kAll[] = {
        {"Vector", IO::Vector},
        {"ExtensionGameObjectTf", IO::ExtensionGameObjectTf},
        {"ExtensionGameObjectRb", IO::ExtensionGameObjectRb},
        {"ExtensionGameObject", IO::ExtensionGameObject},
        {"ExtensionEnum", IO::ExtensionEnum},
    };
    return kAll;
}
