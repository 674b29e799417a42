// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include "Content/Figures/Characters.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/TextMesh.h"
#include "Main/screens/Follow.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

using FollowNameTest = EngineTest;

// The label has to take x and z from the character but its height from the constant: the character
// stands at y = 0 throughout.
TEST_F(FollowNameTest, TheNameWalksWithItsCharacterAtTheHeightOfAHat) {
    const Ref<Object> character = NewObject("Bot");
    character->SetPosition({3, 0, 5});
    const Ref<Object> label = NewObject("FollowName");
    content::Characters::FollowName(label);
    label->Get<Follow>()->followTf = character;
    const Ref<TextMesh> name = label->ChildAt(0)->Get<TextMesh>();
    ASSERT_TRUE(name) << "the character writes its name on child 0";
    // The label first settles at the old place, so the check after the move shows that it goes on
    // following.
    host.Step();
    character->SetPosition({-2, 0, 8});
    host.Step();
    EXPECT_THAT(name->Owner()->Position(), Near(Vector3{-2, content::Characters::kNameHeight, 8}));
}

}  // namespace
}  // namespace tests
