/*
 * Supplies the furniture machine's own amounts to the base's Rescale.
 */
#include "Main/production/FurnitureMachine.h"

void FurnitureMachine::RescaleMachine() { Rescale({0.6f, 0, 0.7f}); }
