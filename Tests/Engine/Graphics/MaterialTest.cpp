/*
 * Checks how a material resolves its properties, keywords and queue into a draw state, and how
 * renderers share or own materials. The first tests build a Material directly, write through its
 * setters and read the result back through State, Version and the getters. The fixture tests start
 * from primitives whose renderers hold one shared material, then ask for an own copy and look at
 * who sees the change. Sharing is judged by comparing pointers, so equal contents are not enough.
 */
#include "Engine/Graphics/Material.h"

#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/Primitives.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

TEST(MaterialTest, ANewMaterialIsOpaqueInItsShadersQueue) {
    const Material material;
    EXPECT_EQ(material.GetShader().Name(), "Standard");
    // A queue of -1 means no choice of its own: State then reports the queue of the shader, which
    // is the geometry queue here.
    EXPECT_EQ(material.RenderQueue(), -1);
    EXPECT_EQ(material.State().queue, Shader::kGeometryQueue);
    EXPECT_FALSE(material.State().IsBlended());
    EXPECT_TRUE(material.State().depthWrite);
    EXPECT_EQ(material.GetInt("_ZWrite"), 1);
    EXPECT_EQ(material.GetColor(), kWhite);
    EXPECT_EQ(material.MainTexture(), nullptr);
    EXPECT_EQ(Shader::Find("Unlit")->IsLit(), false);
    EXPECT_EQ(Shader::Find("Nothing"), nullptr);
}

TEST(MaterialTest, PropertiesAndKeywordsDecideHowItIsDrawn) {
    struct Mode {
        int source, destination, depthWrite;
        const char* keyword;
        int queue;
        DrawState expected;
    };
    const Mode modes[] = {
        {1, 0, 1, nullptr, -1, {BlendFactor::One, BlendFactor::Zero, true, false, 0.5f, false, 2000}},
        {1, 0, 1, "_ALPHATEST_ON", 2450, {BlendFactor::One, BlendFactor::Zero, true, true, 0.5f, false, 2450}},
        {5,
         10,
         0,
         "_ALPHABLEND_ON",
         3000,
         {BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha, false, false, 0.5f, false, 3000}},
        {1,
         10,
         0,
         "_ALPHAPREMULTIPLY_ON",
         3000,
         {BlendFactor::One, BlendFactor::OneMinusSrcAlpha, false, false, 0.5f, true, 3000}},
    };
    // Each row starts from a new material, so nothing carries over between modes. Row one has no
    // keyword and queue -1, and still expects 2000, the queue that comes from the shader.
    for (const Mode& mode : modes) {
        Material material;
        // Switched from another mode first, as a script switches a material back and forth.
        material.EnableKeyword("_ALPHATEST_ON");
        // The state must forget the alpha test again: only the second row, which enables the
        // keyword once more, expects alphaTest to be true.
        material.DisableKeyword("_ALPHATEST_ON");
        material.SetInt("_SrcBlend", mode.source);
        material.SetInt("_DstBlend", mode.destination);
        material.SetInt("_ZWrite", mode.depthWrite);
        if (mode.keyword) material.EnableKeyword(mode.keyword);
        material.SetRenderQueue(mode.queue);
        const DrawState& state = material.State();
        EXPECT_EQ(state.source, mode.expected.source) << mode.source;
        EXPECT_EQ(state.destination, mode.expected.destination) << mode.destination;
        EXPECT_EQ(state.depthWrite, mode.expected.depthWrite);
        EXPECT_EQ(state.alphaTest, mode.expected.alphaTest);
        EXPECT_EQ(state.premultiply, mode.expected.premultiply);
        EXPECT_EQ(state.queue, mode.expected.queue);
    }
}

TEST(MaterialTest, ChangesMarkItChangedAndTexturesKeepTheirOffsets) {
    Material material;
    // Only inequality is checked, so a version may change by any amount.
    const auto before = material.Version();
    material.SetMainTextureOffset({0.25f, -1});
    EXPECT_NE(material.Version(), before);
    EXPECT_EQ(material.MainTextureOffset(), (Vector2{0.25f, -1}));
    material.SetMainTexture(std::make_shared<Texture>(2, 2));
    EXPECT_EQ(material.MainTextureOffset(), (Vector2{0.25f, -1})) << "a new texture keeps the slot's offset";
    // Setting the offset alone leaves the scale of the slot at its default of 1 by 1.
    EXPECT_EQ(material.GetTextureScale("_MainTex"), (Vector2{1, 1}));
    material.SetColor("_EmissionColor", kBlack);
    EXPECT_TRUE(material.HasColor("_EmissionColor"));
    EXPECT_EQ(material.GetColor("_EmissionColor"), kBlack);
    EXPECT_EQ(material.GetColor(), kWhite);
}

class RendererMaterialTest : public EngineTest {};

TEST_F(RendererMaterialTest, ARenderersOwnMaterialIsACopyThatChangesThatObjectOnly) {
    const Ref<Object> first = CreatePrimitive(PrimitiveType::Cube);
    const Ref<Object> second = CreatePrimitive(PrimitiveType::Cube);
    const Ref<MeshRenderer> renderer = first->Get<MeshRenderer>();
    const MaterialPtr shared = renderer->SharedMaterial();
    ASSERT_EQ(shared, second->Get<MeshRenderer>()->SharedMaterial());

    // The first call clones the shared material and puts the clone in the renderer's slot. From
    // then on SharedMaterial returns the clone too, while the second cube still holds the old one.
    const MaterialPtr own = renderer->Material();
    own->SetColor(Color{1, 0, 0, 1});
    EXPECT_NE(own, shared);
    EXPECT_EQ(renderer->Material(), own) << "made once";
    EXPECT_EQ(renderer->SharedMaterial(), own);
    EXPECT_EQ(own->name, shared->name + " (Instance)");
    EXPECT_EQ(shared->GetColor(), kWhite);
    EXPECT_EQ(second->Get<MeshRenderer>()->SharedMaterial()->GetColor(), kWhite);

    // A copy of the object shares the material it found, and makes its own copy when it asks for one.
    const Ref<MeshRenderer> copied = Copy(first)->Get<MeshRenderer>();
    EXPECT_EQ(copied->SharedMaterial(), own);
    // The new clone starts from the red material the copy was sharing, so it is a different object
    // with the same colour.
    EXPECT_NE(copied->Material(), own);
    EXPECT_EQ(copied->Material()->GetColor(), (Color{1, 0, 0, 1}));

    // The same material fills both slots, so a clone made per material instead of per slot would
    // give equal pointers here.
    renderer->SetSharedMaterials({shared, shared});
    const std::vector<MaterialPtr> materials = renderer->Materials();
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_NE(materials[0], materials[1]) << "each slot gets its own copy";
}

}  // namespace
}  // namespace tests
