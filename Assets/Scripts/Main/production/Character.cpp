#include "Main/production/Character.h"

#include <string>

#include "Engine/UI/TextMesh.h"
#include "Main/production/BotSpawner.h"
#include "Other/Extentions/ExtensionComponent.h"
#include "Other/Tools/Crt.h"

namespace {

/// A number rising from where a character scored.
constexpr std::string_view kAddScorePath = "Main/AddScore";

}  // namespace

void Character::RemoveName() {
    const ::FollowType follow = A::FollowType();
    if (follow == ::FollowType::None) return;
    if ((follow == ::FollowType::Follow || follow == ::FollowType::FollowPointer) && followTmp) followTmp->text.clear();
}

void Character::Init() { Parent(go(), A::BS()->Owner()); }

void Character::AddScore(engine::Vector3 pos, int dScore, float time) {
    if (pos == engine::Vector3{}) pos = Tp(go());
    const Ref<engine::TextMesh> label =
        Crt::DstGoChild<engine::TextMesh>(engine::Templates::Load(kAddScorePath), Tf(pos), time, "0", {}, A::GCTf());
    if (label) label->text = "+" + std::to_string(dScore);
}
