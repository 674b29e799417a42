#include "Main/production/RVCarrierButton.h"

#include "Engine/Physics/Collider.h"
#include "Main/services/RVButton.h"

void RVCarrierButton::OnTriggerStay(Ref<engine::Collider> other) {
    if (!other->Owner()->HasTag("Player")) return;
    clickTimer += DT();
    if (clickTimer > kWait && !asked) {
        // Once per stay: asking on every step would reopen the video as soon as the player closed it.
        asked = true;
        if (rvButton) rvButton->Click();
    }
    if (smallCyl) smallCyl->SetLocalPosition({0, -0.217f, 0});
}

void RVCarrierButton::OnTriggerExit(Ref<engine::Collider> other) {
    if (!other->Owner()->HasTag("Player")) return;
    if (smallCyl) smallCyl->SetLocalPosition({0, 0, 0});
    clickTimer = 0;
    asked = false;
}
