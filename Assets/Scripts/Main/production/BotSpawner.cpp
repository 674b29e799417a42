/*
 * Loads the character template on creation, which has to come before the first `Create`, and keeps
 * the copies in one list that also sets their places.
 */
#include "Main/production/BotSpawner.h"

#include "Engine/Core/Quaternion.h"
#include "Main/production/Character.h"
#include "Other/Extentions/ExtensionComponent.h"

void BotSpawner::OnCreate() { botPf = engine::Templates::Load("Main/Bot"); }

void BotSpawner::CreateBots(int n) {
    for (int i = 0; i < n; ++i) Create({}, {});
}

void BotSpawner::Create(engine::Vector3 pos, engine::Vector3 rot) {
    const Ref<engine::Object> bot = engine::Copy(botPf, pos, engine::Quaternion::Euler(rot), Owner());
    characters.push_back(Gc<Character>(bot));
}

void BotSpawner::UpdatePlace() {
    // Places count from 1 and follow list order: `characters[0]` gets place 1.
    for (int i = 0; i < static_cast<int>(characters.size()); ++i) characters[i]->UpdatePlace(i + 1);
}

Ref<Character> BotSpawner::GetCharacter() { return nullptr; }
