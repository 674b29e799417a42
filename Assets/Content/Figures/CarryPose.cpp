/*
 * Finds the figure's animator through the mount's parent, then sets the free-hands layer's weight
 * anew in every late frame.
 */
#include "Content/Figures/CarryPose.h"

#include "Content/Figures/Figure.h"
#include "Content/Figures/FigureAnimations.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Object.h"

namespace content {

using namespace engine;

void CarryPose::OnStart() {
    if (const Ref<Object> carrier = Owner()->Parent()) animator_ = carrier->GetInChildren<Animator>(Search::All);
}

void CarryPose::OnLateFrame() {
    // A figure whose controller lacks this layer is left alone.
    if (!animator_ || animator_->LayerCount() <= FigureAnimations::kFreeHandsLayer) return;
    const Ref<Object> figure = animator_->Owner();
    const bool boosted =
        figure->ChildAt(Figure::kFirstEffect)->IsActiveSelf() || figure->ChildAt(Figure::kSecondEffect)->IsActiveSelf();
    const bool carrying = Owner()->ChildAt(0)->ChildCount() > 0;
    // Either condition alone turns the layer off; it gets full weight only with an empty stack and
    // both effects hidden.
    animator_->SetLayerWeight(FigureAnimations::kFreeHandsLayer, carrying || boosted ? 0 : 1);
}

}  // namespace content
