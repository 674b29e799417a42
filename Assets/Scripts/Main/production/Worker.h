#pragma once

#include "Other/Tools/MB.h"

class Machine;

/// One worker at a machine. Its animator takes "State" (0 working, 1 idle) and "AnimationController" (0..1).
class Worker : public MB {
public:
    Ref<Machine> machine;

protected:
    Worker() = default;
    Worker(const Worker&) = default;
};
