/*
 * Drives a citizen through a loop of one shop visit and three rests, as a small state machine run
 * each frame. The two flags select the state: walking to the shop, walking to a spawn spot, or
 * resting there. Arrival is judged by flat distance, and the navigation agent does the walking.
 */
#include "Main/production/MetaMapBot.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Main/production/MetaHouseManager.h"
#include "Main/production/MetaMapBotManager.h"
#include "Other/Extentions/ExtensionGameObject.h"

void MetaMapBot::OnStart() {
    if (!agent) agent = Owner()->Get<engine::NavMeshAgent>();
    if (!cosmeticsParent || cosmeticsParent->ChildCount() < 2) return;
    // The upper bound is exclusive, so four looks give 0, 1 or 2; with fewer than two the range
    // would be empty.
    const int chosen = engine::Random::Range(0, cosmeticsParent->ChildCount() - 1);
    for (int look = 0; look < cosmeticsParent->ChildCount(); ++look)
        cosmeticsParent->ChildAt(look)->SetActive(look == chosen);
}

void MetaMapBot::SetShop(Ref<MetaHouseManager> next) {
    shop = next;
    if (shop) HeadFor(shop->visitSpotTf);
}

void MetaMapBot::SelectNextShop() {
    SetShop(MetaMapBotManager::Instance()->GetRandomShop());
    visitedShop = false;
}

// The agent is looked up here too, so a shop set before the start routine still gets a
// destination.
void MetaMapBot::HeadFor(Ref<engine::Object> target) {
    targetTf = target;
    if (!agent) agent = Owner()->Get<engine::NavMeshAgent>();
    if (target && agent) agent->SetDestination(target->Position());
}

// Takes the citizen's own height for the target, so a difference in height cannot keep it from
// arriving.
float MetaMapBot::FlatDistance(Ref<engine::Object> to) const {
    engine::Vector3 target = to->Position();
    target.y = Owner()->Position().y;
    return engine::Distance(Owner()->Position(), target);
}

void MetaMapBot::OnFrame() {
    const Ref<MetaMapBotManager> citizens = MetaMapBotManager::Instance();
    if (!visitedShop) {
        if (shop && FlatDistance(shop->visitSpotTf) < kReach) {
            visitedShop = true;
            HeadFor(citizens->GetSpawnSpot());
            waitDuration = engine::Random::Range(4.0f, 6.0f);
            stoppedBySpawnSpot = 0;
            waitingAtSpawn = false;
            shop->EarnCoin();
        }
    } else if (waitingAtSpawn) {
        waitTimer += A::DT();
        if (waitTimer >= waitDuration) {
            waitTimer = 0;
            ++stoppedBySpawnSpot;
            // The first and second rests lead to another spot draw, the third to a new shop.
            if (stoppedBySpawnSpot > 2)
                SelectNextShop();
            else
                HeadFor(citizens->GetSpawnSpot());
            waitingAtSpawn = false;
        }
    } else if (targetTf && FlatDistance(targetTf) < kReach) {
        waitingAtSpawn = true;
    }
    if (targetTf) dis = FlatDistance(targetTf);
    if (animator && agent) animator->SetBool("isWalking", engine::Length(agent->Velocity()) > 0.2f);
}
