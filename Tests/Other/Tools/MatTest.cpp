/*
 * Switches one material through the rendering modes and looks a renderer's materials up by name
 * prefix, checking both against expected values. The mode test sets a starting mode, then the mode
 * under test, and reads the blend factors, depth write, keywords and queue back from the same
 * material. The lookup test gives a renderer two shared materials and expects its own copy of the
 * matching one, null when no name matches, and an exception when the object has no renderer.
 */
#include "Other/Tools/Mat.h"

#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

class MatTest : public EngineTest {};

TEST_F(MatTest, SwitchesBlendDepthKeywordsAndQueueByMode) {
    struct Case {
        RenderingMode mode;
        int source, destination, depthWrite;
        bool alphaTest, alphaBlend, premultiply;
        int queue;
    };
    const Case cases[] = {
        {RenderingMode::Opaque, 1, 0, 1, false, false, false, -1},
        {RenderingMode::Cutout, 1, 0, 1, true, false, false, 2450},
        {RenderingMode::Fade, 5, 10, 0, false, true, false, 3000},
        {RenderingMode::Transparent, 1, 10, 0, false, false, true, 3000},
    };
    // One material serves all twelve pairs, so a setting that a mode fails to write keeps its old
    // value and shows up as a mismatch.
    const auto material = std::make_shared<Material>();
    // Each mode follows one that set other things, to show that it also switches them back.
    for (const RenderingMode before : {RenderingMode::Transparent, RenderingMode::Cutout, RenderingMode::Fade}) {
        for (const Case& c : cases) {
            Mat::RenMode(material, before);
            Mat::RenMode(material, c.mode);
            const int mode = static_cast<int>(c.mode);
            EXPECT_EQ(material->GetInt("_SrcBlend"), c.source) << mode;
            EXPECT_EQ(material->GetInt("_DstBlend"), c.destination) << mode;
            EXPECT_EQ(material->GetInt("_ZWrite"), c.depthWrite) << mode;
            EXPECT_EQ(material->IsKeywordEnabled("_ALPHATEST_ON"), c.alphaTest) << mode;
            EXPECT_EQ(material->IsKeywordEnabled("_ALPHABLEND_ON"), c.alphaBlend) << mode;
            EXPECT_EQ(material->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"), c.premultiply) << mode;
            EXPECT_EQ(material->RenderQueue(), c.queue) << mode;
        }
    }
    // The last pair ran Fade and then Transparent, so the material still holds Transparent's
    // settings here and its queue is 3000.
    EXPECT_EQ(material->State().queue, Shader::kTransparentQueue);
    EXPECT_TRUE(material->State().premultiply);

    Mat::RenMode(material, static_cast<RenderingMode>(4));
    EXPECT_EQ(material->RenderQueue(), 3000) << "an unknown mode changes nothing";
    EXPECT_THROW(Mat::RenMode(nullptr, RenderingMode::Fade), EmptyReference);
}

TEST_F(MatTest, FindsTheRenderersOwnMaterialByTheStartOfItsName) {
    const Ref<Object> object = NewObject("House");
    const Ref<MeshRenderer> renderer = object->Add<MeshRenderer>();
    const auto wall = std::make_shared<Material>(Shader::Standard(), "Wall");
    const auto roof = std::make_shared<Material>(Shader::Standard(), "RoofTiles");
    renderer->SetSharedMaterials({wall, roof});

    const MaterialPtr found = Mat::FindName(object, "Roof");
    ASSERT_NE(found, nullptr);
    EXPECT_NE(found, roof) << "the renderer's own copy, not the shared one";
    EXPECT_EQ(renderer->Materials()[1], found);
    // A prefix check rather than equality leaves room for a suffix on the copy's name.
    EXPECT_TRUE(found->name.starts_with("RoofTiles"));
    EXPECT_EQ(Mat::FindName(object, ""), renderer->Materials()[0]);
    EXPECT_EQ(Mat::FindName(object, "Door"), nullptr);
    // A missing renderer throws, while a missing name above gives null; callers have to handle the
    // two differently.
    EXPECT_THROW(Mat::FindName(NewObject("Bare"), "Wall"), EmptyReference);
}

}  // namespace
}  // namespace tests
