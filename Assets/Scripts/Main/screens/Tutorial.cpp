/*
 * Runs the pointer of the first level. `PointTo` picks the target, prepares the arrow and counts
 * the returns to index 0; the physics step then projects that target onto the screen, moves the
 * pointer there and bobs its image. Both stop working once `isDone` is set.
 */
#include "Main/screens/Tutorial.h"

#include <algorithm>

#include "Engine/Graphics/Camera.h"
#include "Engine/UI/RectTransform.h"
#include "Main/production/Machine.h"
#include "Main/screens/CanvasController.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Tools/ExtensionTypeCast.h"

using engine::Vector2;
using engine::Vector3;

void Tutorial::OnStart() {
    isDone = true;
    if (I(Data::Level) == 1) {
        isDone = false;
    } else {
        Owner()->SetActive(false);
    }
    // Stays hidden until a target is set, since the physics step leaves before showing it while
    // there is none.
    ShowPointer(false);
}

void Tutorial::OnPhysicsStep() {
    if (!IsPlaying() || isDone) {
        ShowPointer(false);
        return;
    }
    if (!pointTarget) return;
    ShowPointer(true);
    // The picture's camera: the main one, or else the first, as drawing takes it.
    Ref<engine::Camera> camera = A::Cam();
    if (const std::vector<Ref<engine::Camera>> all = engine::Camera::All(); !camera && !all.empty()) camera = all[0];
    if (!camera) return;
    // Projected anew at each physics step, so the arrow stays over the target while either it or
    // the camera moves.
    const Vector3 screen = camera->WorldToScreenPoint(pointTarget->Position() + deltaP);
    p = {screen.x, screen.y};
    PlaceAt(p);

    if (!pointerVisual) return;
    const Vector2 rest = pointerVisual->AnchoredPosition();
    // Between the two limits the direction is kept, which makes the image swing instead of
    // jittering at one end. It turns down at 40 or above and up below 1, so it can pass either
    // limit by up to a step.
    if (rest.y >= kBobHeight) {
        spriteMoveUp = false;
    } else if (rest.y < 1) {
        spriteMoveUp = true;
    }
    const float step = engine::Time::kPhysicsStep * kBobSpeed;
    pointerVisual->SetAnchoredPosition({rest.x, rest.y + (spriteMoveUp ? step : -step)});
}

void Tutorial::PointTo(Ref<engine::Object> target, int index, bool /*lastCycle*/) {
    if (isDone || I(Data::Level) >= 2) {
        Owner()->SetActive(false);
        return;
    }
    // The lock records that index 0 was the last step seen, so repeated calls with one index count
    // once. The calls 0, 1, 0, 2, 0 raise the count to 1 at the 1 and to 2 at the 2, and the last
    // 0 finishes the tutorial.
    if (cycledLocked) {
        if (index != previousIndex) {
            cycledLocked = false;
            ++cycleCount;
        }
    } else if (index == previousIndex) {
        cycledLocked = true;
    }
    if (index == 0 && cycleCount == 2) A::CC()->FinishTut();

    if (pointer && std::ranges::find(showedTutorials, index) == showedTutorials.end()) {
        // Happens once per recorded index; later calls with that index leave the children as they
        // are.
        for (const Ref<engine::Object>& child : pointer->Children()) child->SetActive(false);
        pointer->SetActive(true);
        if (index < pointer->ChildCount()) showedTutorials.push_back(index);
    }
    deltaP = {0, 3, 0};
    if (pointer) {
        pointerVisual = Gc<engine::RectTransform>(Child(pointer, kArrowImage[0], kArrowImage[1], kArrowImage[2]));
        // Needed on each call, because the loop above may have just switched the arrow off with
        // its siblings.
        Child(pointer, kArrow[0])->SetActive(true);
    }
    pointTarget = target;
}

Ref<engine::Object> Tutorial::WoodSource() {
    for (const Ref<Machine>& machine : A::FOsOT<Machine>()) {
        if (machine->type != MachineType::Wood) continue;
        // A wood machine without a `locationData` is pointed at through its own object.
        return machine->locationData ? machine->locationData : machine->Owner();
    }
    return {};
}

Vector2 Tutorial::ClampToCanvas(Vector2 screenPoint) const {
    const Vector2 image = pointerVisual ? pointerVisual->Size() : Vector2{};
    const engine::Vector2Int screen = engine::Camera::PixelSize();
    const Vector2 size{static_cast<float>(screen.x), static_cast<float>(screen.y)};
    // Bounds that cross each other, on a screen too small for the image, leave the point at the lower one.
    const auto keep = [](float value, float low, float high) { return std::max(low, std::min(value, high)); };
    // On a screen 1000 pixels wide with an image 50 wide, x stays within 150 to 850. Without an
    // image the range is 100 to 900.
    return {keep(screenPoint.x, image.x + 0.1f * size.x, 0.9f * size.x - image.x),
            keep(screenPoint.y, image.y + 0.1f * size.y, 0.9f * size.y - image.y)};
}

void Tutorial::ShowPointer(bool shown) {
    // Called at every physics step, so it touches the object only when its state has to change.
    if (pointer && pointer->IsActiveSelf() != shown) pointer->SetActive(shown);
}

void Tutorial::PlaceAt(Vector2 screenPoint) {
    if (!pointer) return;
    const Ref<engine::Object> parent = pointer->Parent();
    const Ref<engine::RectTransform> space =
        parent ? parent->Get<engine::RectTransform>() : Ref<engine::RectTransform>();
    // The screen canvas's own units are not pixels; without a rectangle above it the pointer is placed in pixels.
    const std::optional<Vector2> local = space ? space->ScreenToLocal(screenPoint) : std::nullopt;
    if (local) {
        pointer->SetLocalPosition({local->x, local->y, 0});
    } else {
        pointer->SetPosition({screenPoint.x, screenPoint.y, 0});
    }
}
