/*
 * Rewrites the label every frame from the container's current child count.
 */
#include "Main/production/MachineResourceCounter.h"

#include <string>

#include "Engine/UI/TextMesh.h"

void MachineResourceCounter::OnFrame() { text->text = std::to_string(machineInventory->ChildCount()) + "/45"; }
