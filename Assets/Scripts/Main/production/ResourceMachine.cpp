/*
 * Logs a line at start and rescales with an empty argument.
 */
#include "Main/production/ResourceMachine.h"

#include "Engine/Core/Log.h"

void ResourceMachine::OnStart() { engine::Log::Info("resourcemachine working"); }

void ResourceMachine::RescaleMachine() { Rescale({}); }
