/*
 * Takes two pictures of a grid of figures, one look to a row and one pose to a column, for a
 * person to look at; the test itself compares nothing. Each cell is a holder object with a figure
 * below it, whose animator is set by hand to the wanted state and layer weights. The scene then
 * runs for a moment before the first picture, and the holders are turned round for the second.
 */
#include <string>

#include "../PhotoShoot.h"
#include "Content/Figures/Characters.h"
#include "Content/Figures/Figure.h"
#include "Content/Figures/FigureAnimations.h"
#include "Content/Parts/Shapes.h"
#include "Content/Theme/Palette.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using content::Figure;
using content::FigureAnimations;

class FigureSheetTest : public EngineTest {};

// The order in the array below is the order of the columns, and the loop's limit of 6 has to match
// its length.
enum class Pose { Idle, Walk, Carry, Work, Hover, Surf };
constexpr Pose kPoses[] = {Pose::Idle, Pose::Walk, Pose::Carry, Pose::Work, Pose::Hover, Pose::Surf};

/// The town's people in a row each, every pose across, seen from the game's camera: walking away from it, then
/// towards it.
TEST_F(FigureSheetTest, PictureOfEveryFigureInEveryPose) {
    // One entry for each row. The loop's limit of 5 and the 4 in the row's position go with this
    // length.
    const Figure::Look looks[] = {
        {.shirt = palette::kShirtBlue, .trousers = palette::kTrousers, .sleeves = palette::kSkin},
        {.shirt = palette::kShirtPink,
         .trousers = palette::kTrousers,
         .hat = Figure::Hat::Straw,
         .hatColor = palette::kShirtBlue},
        {.shirt = palette::kShirtOrange, .trousers = palette::kTrousers, .hat = Figure::Hat::Helmet},
        {.shirt = palette::kShirtGreen, .trousers = palette::kTrousers, .hat = Figure::Hat::Helmet},
        {.shirt = palette::kWhiteTrim, .trousers = palette::kShirtBlue, .hat = Figure::Hat::Beanie},
    };
    PhotoShoot photo(host, {1200, 1000});
    content::Shapes::Add(NewObject("Ground"), "Grass", content::Shapes::Tile(), palette::kGrass, {}, {60, 1, 60});
    // From a height of 14 and looking 45 degrees down, the view meets the ground 14 further on, at
    // z = 6. That is the middle of rows that run from z = 0 to 12, and x = 5 is the middle of the
    // columns.
    const Ref<Camera> view = photo.Camera({5, 14, -8}, {45, 0, 0});
    // Without perspective the far rows come out as large as the near ones.
    view->orthographic = true;
    view->orthographicSize = 6.2f;

    std::vector<Ref<Object>> holders;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 6; ++column) {
            const Pose pose = kPoses[column];
            const Ref<Object> holder = NewObject("Cell");
            // The first row stands farthest away, at z = 12, and so appears at the top of the
            // picture.
            holder->SetPosition({2.0f * static_cast<float>(column), 0, 3.0f * static_cast<float>(4 - row)});
            holders.push_back(holder);
            const bool works = pose == Pose::Work;
            const Ref<Object> figure = Figure::Build(holder, "Figure", looks[row],
                                                     works ? FigureAnimations::Worker() : FigureAnimations::Walker());
            const Ref<Animator> animator = figure->Get<Animator>();
            if (works) {
                animator->SetInteger("State", FigureAnimations::kWorking);
                // A worker is driven by this value as well as by its state, and the walker's
                // layers below do not concern it.
                animator->SetFloat("AnimationController", 0.45f);
                continue;
            }
            animator->SetInteger("State", pose == Pose::Idle ? FigureAnimations::kIdle : FigureAnimations::kWalk);
            // Nothing is carried in these two poses, so the holding layer is switched off; Carry
            // leaves it as the figure was built.
            if (pose == Pose::Idle || pose == Pose::Walk) animator->SetLayerWeight(FigureAnimations::kHoldLayer, 0);
            if (pose == Pose::Carry) {
                const Ref<Object> stack = content::Characters::CarriedStack(holder);
                for (int i = 0; i < 6; ++i)
                    content::Shapes::Add(stack, "Piece", content::Shapes::Cube(), palette::kBrick,
                                         {0, 0.4f * static_cast<float>(i), 0}, {0.8f, 0.38f, 0.4f});
            }
            if (pose == Pose::Hover || pose == Pose::Surf) {
                animator->SetLayerWeight(FigureAnimations::kHoldLayer, 0);
                animator->SetLayerWeight(
                    pose == Pose::Hover ? FigureAnimations::kHoverLayer : FigureAnimations::kSurfLayer, 1);
                // The effect that belongs to the boost is a child of the figure at a fixed index.
                figure->ChildAt(pose == Pose::Hover ? Figure::kFirstEffect : Figure::kSecondEffect)->SetActive(true);
                // Lifts the whole cell, so figure and effect rise together.
                holder->SetPosition(holder->Position() + Vector3{0, 0.24f, 0});
            }
        }
    }
    host.StepSeconds(1.15f);
    photo.Take("brickstead-figures.png");

    // Turning the holders rather than the figures takes the carried stack along, and everyone
    // stays in their own cell.
    for (const Ref<Object>& holder : holders) holder->SetEulerAngles({0, 180, 0});
    host.StepSeconds(0.5f);
    photo.Take("brickstead-figures-front.png");
}

}  // namespace
}  // namespace tests
