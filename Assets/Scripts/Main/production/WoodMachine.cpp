/*
 * Rescales the wood machine by calling the base's `Rescale` with an empty argument.
 */
#include "Main/production/WoodMachine.h"

void WoodMachine::RescaleMachine() { Rescale({}); }
