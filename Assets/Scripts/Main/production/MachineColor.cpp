/*
 * Finds the machine through the owner's grandparent and tints the owner's material; `at` throws
 * when the list has no entry for the type.
 */
#include "Main/production/MachineColor.h"

#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Renderer.h"
#include "Main/production/Machine.h"
#include "Other/Extentions/ExtensionGameObject.h"

void MachineColor::OnStart() {
    const Ref<Machine> machine = Child(ParentGo(Owner(), 1), kMachine)->Get<Machine>();
    Owner()->Get<engine::Renderer>()->Material()->SetColor(machineColor.at(static_cast<std::size_t>(machine->type)));
}
