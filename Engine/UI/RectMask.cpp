/*
 * Registers the mask in its rectangle's parts while enabled; disabling clears the entry only if it
 * still holds this mask.
 */
#include "Engine/UI/RectMask.h"

#include "Engine/Scene/Object.h"
#include "Engine/UI/RectTransform.h"

namespace engine {

void RectMask::OnEnable() { RectTransform::Require(*Owner())->UiParts().mask = this; }

void RectMask::OnDisable() {
    if (Ref<RectTransform> rect = Owner()->Get<RectTransform>(); rect && rect->UiParts().mask == Ref<RectMask>(this))
        rect->UiParts().mask = nullptr;
}

}  // namespace engine
