#include "Content/Parts/Shapes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tests {
namespace {

using namespace engine;
using content::Shapes;

/// Every face's uvs run from 0 to 1 across it, so that a texture framing its edges frames each face of every piece,
/// whatever its size.
TEST(ShapesTest, EachFaceSpansTheWholeTextureWithUprightFacesStandingUpright) {
    struct Case {
        const char* name;
        const MeshPtr& mesh;
    };
    for (const Case& c : {Case{"cube", Shapes::Cube()}, Case{"block", Shapes::Block()}, Case{"gable", Shapes::Gable()},
                          Case{"column", Shapes::Column()}, Case{"cone", Shapes::Cone()}, Case{"tile", Shapes::Tile()},
                          Case{"ball", Shapes::Ball()}}) {
        SCOPED_TRACE(c.name);
        const Mesh& mesh = *c.mesh;
        ASSERT_EQ(mesh.uvs.size(), mesh.positions.size());
        for (const Vector2& uv : mesh.uvs) {
            EXPECT_GE(std::min(uv.x, uv.y), -1e-5f);
            EXPECT_LE(std::max(uv.x, uv.y), 1 + 1e-5f);
        }
    }
    // Each side of a box, seen from outside, has u growing to the right and v upwards: its corners take the four
    // corners of the texture.
    const Mesh& block = *Shapes::Block();
    int sides = 0;
    for (std::size_t i = 0; i < block.positions.size(); ++i) {
        const Vector3 p = block.positions[i], n = block.normals[i];
        if (std::abs(n.y) > 0.5f) continue;
        ++sides;
        EXPECT_NEAR(block.uvs[i].y, p.y + 0.5f, 1e-5f);
        // Looking at the face from outside, to the right is the normal turned a quarter to the left about y.
        const Vector3 right{-n.z, 0, n.x};
        EXPECT_NEAR(block.uvs[i].x, Dot(p, right) + 0.5f, 1e-5f);
    }
    EXPECT_EQ(sides, 4 * 6);
}

}  // namespace
}  // namespace tests
