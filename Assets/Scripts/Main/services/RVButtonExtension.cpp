/*
 * Switches a HUD offer between resting and running, and gives its button the countdown text of the
 * look in use. Parts are found by child position, so reordering the children breaks both methods.
 */
#include "Main/services/RVButtonExtension.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main/services/ABTestManager.h"
#include "Main/services/RVButton.h"

namespace {

bool SecondLook() {
    const Ref<ABTestManager> ab = A::ABTest();
    return ab && (ab->RV7Min != 0 || ab->RV7Min2 != 0);
}

}  // namespace

void RVButtonExtension::SetState(bool isActive) {
    const Ref<engine::Object> look = Owner()->ChildAt(kSecondLook);
    look->ChildAt(kResting)->SetActive(!isActive);
    look->ChildAt(kRunning)->SetActive(isActive);
    // The icon is optional; it takes bgColor while the boost runs and fgColor at rest.
    if (icon) icon->color = isActive ? bgColor : fgColor;
}

void RVButtonExtension::SetTargetGraphic(Ref<RVButton> rvbtn) {
    if (SecondLook()) {
        rvbtn->timeTxt = timeTxt;
        if (const Ref<engine::Button> button = rvbtn->Owner()->Get<engine::Button>())
            button->targetGraphic = Owner()->ChildAt(kSecondLook)->ChildAt(kResting)->Get<engine::Image>();
    } else {
        // The first look has no field for its text, which is looked up as child 2 of child 0.
        rvbtn->timeTxt = Owner()->ChildAt(kFirstLook)->ChildAt(kFirstLookTimer)->Get<engine::Text>();
    }
}
