/*
 * Checks the helpers that create objects: copies of templates, primitives, timed copies, the
 * tinted effect and random scatters. The fixture registers two small templates in code, loads one
 * of them and adds a parent with double scale, so that the tests can tell inherited size and
 * rotation from given ones. Timed objects are followed by stepping the host past their lifetime.
 * Scatter tests check bounds and distances instead of exact places, since positions are random.
 */
#include "Other/Tools/Crt.h"

#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/Primitives.h"
#include "Other/Tools/A.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using testing::IsEmpty;
using testing::SizeIs;

struct Label : Component {};

class CrtTest : public EngineTest {
protected:
    CrtTest() {
        Templates::Register("Tests/Tag", [](Ref<Object> root) {
            // A rotation no test asks for, so it shows whether a copy kept the template's own
            // rotation or took a given one.
            root->SetLocalRotation(Quaternion::Euler(0, 0, 30));
            root->Add<Label>();
            root->AddChild("Text")->Add<Label>();
        });
        Templates::Register("Main/Effect", [](Ref<Object> root) {
            root->Add<MeshRenderer>(PrimitiveMesh(PrimitiveType::Sphere), std::make_shared<Material>());
        });
        // Has to come after the registration above, which supplies the template under this path.
        tag = Templates::Load("Tests/Tag");
        parent = NewObject("Parent");
        parent->SetLocalScale({2, 2, 2});
    }

    Ref<Object> tag;
    Ref<Object> parent;
};

TEST_F(CrtTest, PlacesNamesAndParentsCopies) {
    const Tf tf(Vector3{1, 2, 3}, Vector3{0, 90, 0});
    const Ref<Label> plain = Crt::Go<Label>(tag, tf);
    EXPECT_EQ(plain->Owner()->name, "Tag");
    EXPECT_THAT(plain->Owner()->Position(), Near(Vector3{1, 2, 3}));
    // The given 90 degrees about y replace the template's own 30 about z instead of adding to
    // them.
    EXPECT_THAT(plain->Owner()->Forward(), Near(Vector3{1, 0, 0}));
    EXPECT_FALSE(plain->Owner()->Parent());

    const Ref<Label> named = Crt::Go<Label>(tag, tf, "Name tag", parent);
    EXPECT_EQ(named->Owner()->name, "Name tag");
    EXPECT_EQ(named->Owner()->Parent(), parent);
    EXPECT_THAT(named->Owner()->Position(), Near(Vector3{1, 2, 3}));
    EXPECT_THAT(named->Owner()->WorldScale(), Near(Vector3{2, 2, 2})) << "a copy grows with its parent";

    const Ref<Object> cube = Crt::Pri(PrimitiveType::Cube, tf, {}, "Marker", parent);
    EXPECT_EQ(cube->name, "Marker");
    EXPECT_EQ(cube->Parent(), parent);
    EXPECT_THAT(cube->Position(), Near(Vector3{1, 2, 3}));
    EXPECT_THAT(cube->WorldScale(), Near(Vector3{1, 1, 1})) << "a primitive keeps its own size";

    EXPECT_FALSE(Crt::Go<MeshRenderer>(tag, tf)) << "a missing component is none";
    // Three copies were made, the last by the call that found no renderer, and each has a Label on
    // its root and on its child. The template itself is not counted.
    EXPECT_THAT(FindAll<Label>(), SizeIs(6)) << "and the copy stays all the same";
    EXPECT_THROW(Crt::Go<Label>(Ref<Object>(), tf), EmptyReference);
}

TEST_F(CrtTest, PaintsPrimitivesWhiteUnlessGivenAColour) {
    const Ref<Object> white = Crt::Pri(PrimitiveType::Sphere, Tf());
    EXPECT_EQ(white->Get<MeshRenderer>()->Material()->GetColor(), kWhite);
    // One channel slightly above zero is enough for the colour to count as given, so this is not
    // painted white.
    const Ref<Object> faint = Crt::Pri(PrimitiveType::Sphere, Tf(), {0, 0, 0, 0.001f});
    EXPECT_EQ(faint->Get<MeshRenderer>()->Material()->GetColor(), (Color{0, 0, 0, 0.001f}));
    EXPECT_EQ(faint->name, "Sphere");
}

TEST_F(CrtTest, TimedCopiesGoWithTheirChildren) {
    // The path "0" picks the label on the child, but the lifetime belongs to the whole copy.
    const Ref<Label> text = Crt::DstGoChild<Label>(tag, Tf(), 0.5f, "0");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Owner()->name, "Text");
    const Ref<Object> copy = text->Owner()->Parent();
    const Ref<Label> root = Crt::DstGo<Label>(tag, Tf(), 0.5f);
    EXPECT_EQ(Crt::GoChild<Label>(tag, Tf(), "")->Owner()->name, "Tag");
    EXPECT_THROW(Crt::GoChild<Label>(tag, Tf(), "0/1"), std::out_of_range);

    host.StepSeconds(0.3f);
    EXPECT_TRUE(copy);
    // The two steps add up to 0.6 seconds, past the lifetime of 0.5.
    host.StepSeconds(0.3f);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(text);
    EXPECT_FALSE(root);
}

TEST_F(CrtTest, ShowsATintedEffectUnderTheGameControllerForASecond) {
    Crt::Effect({0, 1, 0}, {1, 0, 0, 1});
    // Fetched before time passes, because the effect lives for one second only.
    const Ref<Object> effect = A::GCTf()->ChildAt(0);
    EXPECT_EQ(effect->name, "Effect");
    EXPECT_THAT(effect->Position(), Near(Vector3{0, 1, 0}));
    EXPECT_EQ(effect->Get<MeshRenderer>()->Material()->GetColor(), (Color{1, 0, 0, 1}));
    host.StepSeconds(1.1f);
    EXPECT_FALSE(effect);
    // No house models are registered here, so the level list is refused too.
    EXPECT_THAT(host.TakeErrors(), testing::SizeIs(2)) << "the controller made here finds no plot to lay out";
}

TEST_F(CrtTest, ScattersCopiesInABoxTurnedAsAsked) {
    const std::vector<Ref<Object>> templates = {tag};
    const Vector3 a{-5, 0, -5}, b{5, 1, 5};
    const std::vector<Ref<Object>> own = Crt::RndGos(a, b, templates, 20);
    ASSERT_THAT(own, SizeIs(20));
    for (const Ref<Object>& copy : own) {
        const Vector3 p = copy->Position();
        EXPECT_TRUE(p.x >= -5 && p.x <= 5 && p.y >= 0 && p.y <= 1 && p.z >= -5 && p.z <= 5);
        EXPECT_THAT(copy->Rotation().EulerAngles(), Near(Vector3{0, 0, 30})) << "the template's own rotation";
    }
    std::set<int> headings;
    for (const Ref<Object>& copy : Crt::RndGos(a, b, templates, 20, RotType::Rnd)) {
        EXPECT_THAT(copy->Up(), Near(Vector3{0, 1, 0}));
        // Dividing by 36 sorts the headings into ten sectors. Finding more than three of them
        // among 20 copies shows that the turn about the upright axis varies.
        headings.insert(static_cast<int>(copy->EulerAngles().y / 36));
    }
    EXPECT_GT(headings.size(), 3u);
    const Quaternion given = Quaternion::Euler(90, 0, 0);
    EXPECT_THAT(Crt::RndGo(Vector3{1, 1, 1}, templates, RotType::Rot, given, parent)->EulerAngles(),
                Near(given.EulerAngles()));
    EXPECT_THAT(Crt::RndGos(a, b, templates, 0), IsEmpty());
    EXPECT_THROW(Crt::RndGo(a, {}), std::out_of_range);
}

TEST_F(CrtTest, SpacedScattersKeepApartAndCountTheObjectsAlreadyThere) {
    const std::vector<Ref<Object>> templates = {tag};
    const Vector3 a{-10, 0, -10}, b{10, 0, 10};
    const std::vector<Ref<Object>> existing = Crt::RndGos(a, b, templates, 3);

    const std::vector<Ref<Object>> spaced = Crt::RndGos(a, b, existing, templates, 12, 2.5f);
    // The 12 is the total wanted including the 3 already there, so 9 are new.
    ASSERT_THAT(spaced, SizeIs(9));
    std::vector<Ref<Object>> all = existing;
    all.insert(all.end(), spaced.begin(), spaced.end());
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Starting at the first new object skips the pairs of two existing ones, which were
        // scattered without spacing and may be closer.
        for (std::size_t j = std::max(i + 1, existing.size()); j < all.size(); ++j) {
            EXPECT_GE(Distance(all[i]->Position(), all[j]->Position()), 2.5f);
        }
    }
    EXPECT_THAT(Crt::RndGos(a, b, existing, templates, 3, 1), IsEmpty());
    EXPECT_THAT(Crt::RndGos(a, b, templates, 4, 0.0f), SizeIs(4)) << "no spacing takes every try";
    // Both corners are the same point, so a second copy can never be 1 away from the first. The
    // search gives up, and the result is shorter than asked.
    EXPECT_THAT(Crt::RndGos(a, a, templates, 2, 1.0f), SizeIs(1)) << "no room after the first";
}

}  // namespace
}  // namespace tests
