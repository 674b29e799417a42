#pragma once

#include <span>
#include <string_view>

class Generation;

/// A source generator: it reads what it needs through the generation and sets the files it owns.
struct Generator {
    std::string_view name;
    void (*run)(Generation& generation);
};

/// Every generator, in the order the `generate` program runs them (a later one may read an earlier one's output).
std::span<const Generator> Generators();
