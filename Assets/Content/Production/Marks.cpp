/*
 * Builds a ground marking from five flat tiles under one new object, and separately turns an
 * existing object into a tagged trigger box.
 */
#include "Content/Production/Marks.h"

#include "Content/Parts/Shapes.h"
#include "Engine/Physics/BoxCollider.h"

namespace content {

using namespace engine;

Ref<Object> Marks::Area(Ref<Object> parent, std::string name, Vector3 centre, Vector2 size, Color fill, Color border,
                        float edge) {
    const Ref<Object> area = parent->AddChild(std::move(name), centre);
    Shapes::Lay(area, "Fill", Shapes::Tile(), fill, {0, kLift, 0}, {size.x, 1, size.y});
    // Half as high again as the fill, 0.015 against 0.01, so the border wins where they overlap.
    const float lift = kLift * 1.5f;
    for (const float side : {-1.0f, 1.0f}) {
        Shapes::Lay(area, "Edge", Shapes::Tile(), border, {0, lift, side * (size.y - edge) / 2}, {size.x, 1, edge});
        // Shortened by both edge strips so corners aren't covered twice: size.y 3 with edge 0.12
        // gives 2.76.
        Shapes::Lay(area, "Edge", Shapes::Tile(), border, {side * (size.x - edge) / 2, lift, 0},
                    {edge, 1, size.y - 2 * edge});
    }
    return area;
}

void Marks::Trigger(Ref<Object> object, std::string tag, Vector2 size, float height) {
    object->tag = std::move(tag);
    const Ref<BoxCollider> trigger = object->Add<BoxCollider>();
    trigger->SetTrigger(true);
    trigger->SetSize({size.x, height, size.y});
    // Raised by half its height, so the box starts at the object's origin.
    trigger->SetCenter({0, height / 2, 0});
}

}  // namespace content
