/*
 * Shows `toggleObject` while a collider tagged "Player" is inside the trigger, and labels modular
 * machines with their type at start.
 */
#include "Main/production/Zone.h"

#include "Engine/Physics/Collider.h"
#include "Engine/UI/TextMesh.h"
#include "Main/services/ABTestManager.h"
#include "Other/Extentions/ExtensionComponent.h"

// After the toolkit, which gives game code its plain name for links.
#include "Main/production/Machine.h"

void Zone::OnStart() {
    if (toggleObject) Hide(toggleObject);
    const Ref<engine::Object> parent = Owner()->Parent();
    const Ref<ABTestManager> ab = ABTestManager::Instance;
    // The label needs both a parent with "Modular" in its name and `NewContent2` equal to 999;
    // otherwise the text stays as the scene has it.
    if (!parent || parent->name.find("Modular") == std::string::npos || !ab || ab->NewContent2 != 999) return;
    const Ref<Machine> machine = Child<Machine>(parent, kMachine[0], kMachine[1]);
    Child<engine::TextMesh>(Owner(), kTypeText[0], kTypeText[1])->text = std::string(NameOf(machine->type));
}

void Zone::OnTriggerEnter(Ref<engine::Collider> other) {
    if (toggleObject && other->Owner()->HasTag("Player")) Show(toggleObject);
}

void Zone::OnTriggerExit(Ref<engine::Collider> other) {
    if (toggleObject && other->Owner()->HasTag("Player")) Hide(toggleObject);
}
