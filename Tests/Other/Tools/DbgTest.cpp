#include "Other/Tools/Dbg.h"

#include "Engine/Graphics/DrawList.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using testing::SizeIs;

class DbgTest : public EngineTest {
protected:
    DbgTest() : EngineTest(Settings{.isDevelopmentBuild = true}) {}

    /// The lines of the next drawn frame.
    std::vector<Line> Drawn() {
        host.Draw(picture);
        return picture.lines;
    }

    DrawList picture;
};

TEST_F(DbgTest, DrawsWireShapesOfTenChordsACircle) {
    const struct {
        const char* name;
        std::function<void()> draw;
        std::size_t lines;
    } cases[] = {
        {"line",
         [] {
             Dbg::Line({0, 0, 0}, {1, 0, 0});
         },
         1},
        {"sphere",
         [] {
             Dbg::Sphere({0, 0, 0}, 1);
         },
         30},
        {"cylinder",
         [] {
             Dbg::Cylinder({0, 0, 0}, 1, 2);
         },
         30},
        {"cube",
         [] {
             Dbg::Cube({0, 0, 0}, {1, 1, 1});
         },
         12},
        {"curve of three",
         [] {
             Dbg::Curve({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
         },
         2},
        {"curve of three with points",
         [] {
             Dbg::Curve({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {}, 0, true);
         },
         92},
        {"curve of one point",
         [] {
             Dbg::Curve({{0, 0, 0}}, {}, 0, true);
         },
         30},
        {"curve of one point alone",
         [] {
             Dbg::Curve({{0, 0, 0}});
         },
         0},
        {"empty curve", [] { Dbg::Curve({}, {}, 0, true); }, 0},
    };
    for (const auto& c : cases) {
        c.draw();
        EXPECT_THAT(Drawn(), SizeIs(c.lines)) << c.name;
    }
}

TEST_F(DbgTest, PlacesTheLinesInTheirOrderAndColours) {
    Dbg::Cube({1, 2, 3}, {2, 4, 6}, {0, 1, 0, 1});
    const std::vector<Line> cube = Drawn();
    ASSERT_THAT(cube, SizeIs(12));
    EXPECT_THAT(cube[0].from, Near(Vector3{0, 4, 0}));
    EXPECT_THAT(cube[0].to, Near(Vector3{0, 4, 6}));
    EXPECT_THAT(cube[4].to, Near(Vector3{0, 0, 0}));
    EXPECT_THAT(cube[11].to, Near(Vector3{0, 0, 0}));
    EXPECT_EQ(cube[0].color, Color32::From({0, 1, 0, 1}));

    Dbg::Sphere({0, 0, 0}, 2);
    const std::vector<Line> sphere = Drawn();
    // The first step's chords about x, z and y all start at angle 0.
    EXPECT_THAT(sphere[0].from, Near(Vector3{0, 0, 2}));
    EXPECT_THAT(sphere[1].from, Near(Vector3{2, 0, 0}));
    EXPECT_THAT(sphere[2].from, Near(Vector3{0, 0, 2}));
    EXPECT_THAT(sphere[1].to, Near(Vector3{2 * std::cos(Radians(36)), 2 * std::sin(Radians(36)), 0}));
    EXPECT_EQ(sphere[0].color, Color32::From(kBlack)) << "an unset colour is black";

    Dbg::Ray({1, 0, 0}, {0, 3, 0}, {}, 1);
    EXPECT_THAT(Drawn(), SizeIs(1));
    EXPECT_THAT(Drawn(), SizeIs(1)) << "a line with a duration stays";
    EXPECT_THAT(Drawn().front().to, Near(Vector3{1, 3, 0}));
}

}  // namespace
}  // namespace tests
