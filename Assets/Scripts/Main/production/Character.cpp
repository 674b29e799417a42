/*
 * Stores a character's ranking record and shows its name in up to two places: the tag component on
 * its own object and, in the follow modes, a 3D label that trails it. CreateName may run again for
 * a rename, since it refills both; RemoveName blanks their text and keeps the objects for the next
 * call. Score pop-ups are made apart from these and need no name.
 */
#include "Main/production/Character.h"

#include <cctype>
#include <cmath>
#include <string>

#include "Engine/Graphics/Camera.h"
#include "Engine/UI/TextMesh.h"
#include "Main/game/GameController.h"
#include "Main/production/BotSpawner.h"
#include "Main/screens/Follow.h"
#include "Main/screens/HWP.h"
#include "Main/screens/HWPManager.h"
#include "Other/Extentions/ExtensionComponent.h"
#include "Other/Tools/Crt.h"

namespace {

/// A number rising from where a character scored.
constexpr std::string_view kAddScorePath = "Main/AddScore";
/// The 3D name label that follows a character in the follow modes; its child 0 carries the text.
constexpr std::string_view kFollowNamePath = "Main/FollowName";

bool Following(FollowType type) { return type == FollowType::Follow || type == FollowType::FollowPointer; }

std::string Shown(std::string name) {
    // The name is a copy, so the record keeps its own casing. The cast to unsigned char is needed
    // because toupper is undefined for negative char values.
    if (A::GC()->isNameUppercase)
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

void Character::CreateName(LeaderBoardData lbd) {
    // The record is taken even when names are off.
    data = std::move(lbd);
    const ::FollowType follow = A::FollowType();
    if (follow == ::FollowType::None) return;
    // 6% of the screen width: at 1000 pixels the size is 60 and the text offset -96.
    const float unit = static_cast<float>(engine::Camera::PixelSize().x) * 0.06f;
    hwp = go()->Get<HWP>();
    if (hwp) {
        hwp->info.arrow.size = unit;
        if (const Ref<HWPManager> manager = HWPManager::Instance()) {
            manager->TextStyle.fontSize = std::round(unit);
            manager->TextStyle.contentOffset = {0, -1.6f * unit};
        }
        hwp->info.text = Shown(data.name);
        hwp->info.color = data.col;
        hwp->info.character = Ref<Character>(this);
    }
    if (!Following(follow)) return;
    // A character renamed keeps its one label: a second would leave the old name standing over its head.
    if (!followTmp) {
        const Ref<engine::Object> label =
            engine::Copy(engine::Templates::Load(kFollowNamePath), Tp(go()), engine::Quaternion{}, A::GCTf());
        if (const Ref<::Follow> mover = label->Get<::Follow>()) mover->followTf = go();
        followTmp = label->ChildAt(0)->Get<engine::TextMesh>();
    }
    if (followTmp) {
        followTmp->text = Shown(data.name);
        followTmp->color = data.col;
    }
}

void Character::RemoveName() {
    const ::FollowType follow = A::FollowType();
    if (follow == ::FollowType::None) return;
    if (hwp) {
        hwp->info.text.clear();
        hwp->info.arrow.size = 0;
    }
    if (Following(follow) && followTmp) followTmp->text.clear();
}

void Character::Init() { Parent(go(), A::BS()->Owner()); }

void Character::AddScore(engine::Vector3 pos, int dScore, float time) {
    // A default vector means that no position was given, so the number rises from the character
    // itself.
    if (pos == engine::Vector3{}) pos = Tp(go());
    const Ref<engine::TextMesh> label =
        Crt::DstGoChild<engine::TextMesh>(engine::Templates::Load(kAddScorePath), Tf(pos), time, "0", {}, A::GCTf());
    if (label) label->text = "+" + std::to_string(dScore);
}
