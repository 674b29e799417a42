#include "Other/Editor/Generators.h"

#include "Other/Editor/VectorSources.h"

std::span<const Generator> Generators() {
    static constexpr Generator kAll[] = {
        {"Vector", IO::Vector},
    };
    return kAll;
}
