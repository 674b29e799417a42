/*
 * Builds a complete house from a design's templates and measures the drawn bounds and triangles
 * below an object. FinishedHouse copies the ground storey's groups first, because the upper
 * storeys and the roof are then added to those groups by tag. It shows the slots last, so that
 * Measure, which by default looks at active objects only, finds the pieces.
 */
#include "TownLayout.h"

#include <string>

#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Scene/Scene.h"

namespace tests {

using namespace engine;
using content::HouseModels;

Ref<Object> FinishedHouse(const HouseModels::Design& design, int floors, Vector3 position, bool brickKind) {
    const Ref<Object> house = Copy(Templates::Load("Main/House"), position + Vector3{0, 0.4f, 0}, {});
    const Ref<Object> model = house->ChildAt(0);
    const Ref<Object> ground = Templates::Load(design.folder + "/1"), storey = Templates::Load(design.folder + "/2");
    // A brick house of one or two storeys leaves out group 0, which is the Metal group in the
    // brick design.
    const int first = brickKind && floors < 3 ? 1 : 0;
    // As on a plain level: no paint balls, no furniture.
    for (int i = first; i < ground->ChildCount(); ++i)
        if (ground->ChildAt(i)->tag != "PaintBall" && ground->ChildAt(i)->tag != "Furniture")
            Copy(ground->ChildAt(i), model);
    // Where several groups share a tag the last one wins; with no match the result is empty.
    const auto lastTagged = [&](const std::string& tag) {
        Ref<Object> found;
        for (const Ref<Object>& group : model->Children())
            if (group->tag == tag) found = group;
        return found;
    };
    // The storey template already sits at the second floor's height, so level 0 adds nothing and
    // level 1 adds 3.19. One floor means no pass at all.
    for (int level = 0; level < floors - 1; ++level) {
        for (int i = first; i < ground->ChildCount(); ++i) {
            const Ref<Object> set = storey->ChildAt(i);
            for (const Ref<Object>& piece : set->Children()) {
                const Ref<Object> copy = Copy(piece, lastTagged(set->tag));
                copy->SetLocalPosition(copy->LocalPosition() + Vector3{0, static_cast<float>(level) * 3.19f, 0});
            }
        }
    }
    const Ref<Object> roofSet = Templates::Load(design.folder + "/3")->ChildAt(0);
    const Ref<Object> roof = Copy(roofSet->ChildAt(0), lastTagged(roofSet->tag));
    // The roof is placed for two floors: one floor lowers it by 3.19, two leave it alone and four
    // raise it by 6.38.
    roof->SetLocalPosition(roof->LocalPosition() + Vector3{0, static_cast<float>(floors - 2) * 3.19f, 0});
    Copy(Templates::Load(design.folder + "/SUURI"), house)->SetLocalPosition({0, -0.8f, 5.96f});
    for (const Ref<Object>& group : model->Children())
        for (const Ref<Object>& slot : group->Children()) slot->SetActive(true);
    return house;
}

Extent Measure(Ref<Object> root, Search search) {
    Extent extent;
    for (const Ref<MeshRenderer>& renderer : root->GetAllInChildren<MeshRenderer>(search)) {
        // World matrices are used, so the house's position counts in the bounds. With no
        // renderers, the extent keeps its starting values.
        extent.bounds.Include(renderer->mesh->LocalBounds().Transformed(renderer->Owner()->WorldMatrix()));
        extent.triangles += static_cast<int>(renderer->mesh->triangles.size() / 3);
    }
    return extent;
}

}  // namespace tests
