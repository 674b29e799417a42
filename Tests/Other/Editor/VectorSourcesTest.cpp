/*
 * Covers the vector source generator, the Generation class that all generators write through, and
 * the agreement between the committed files and the generators' present output. Generation
 * collects texts in memory, answers reads from them and touches the disk only on Commit, which is
 * why the check on the real project can run every generator and ask only for Stale.
 */
#include "Other/Editor/VectorSources.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "Other/Editor/Generation.h"
#include "Other/Editor/Generators.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Fails when a committed generated file differs from what its generator writes now: run the generate program.
TEST(GeneratedSources, MatchTheirGenerators) {
    Generation generation(PROJECT_FOLDER);
    for (const Generator& generator : Generators()) generator.run(generation);
    EXPECT_THAT(generation.Stale(), IsEmpty());
}

TEST(VectorSources, SignWordsRunFromAllNegativeToAllPositive) {
    // The words count in base three with n, z, p as the digits 0, 1, 2 and the first letter
    // weighing most: pn is 2 * 3 + 0, index 6. Four letters give 81 words, the last at index 80.
    EXPECT_THAT(IO::VectorNzp(2), ElementsAre("nn", "nz", "np", "zn", "zz", "zp", "pn", "pz", "pp"));
    EXPECT_EQ(IO::VectorNzp(4).size(), 81u);
    EXPECT_EQ(IO::VectorNzp(4)[80], "pppp");
}

TEST(VectorSources, IntegerKindsHaveNoInfinitiesAndOnlyVector3ExtendsItsOperations) {
    // An int has no infinity to offer.
    EXPECT_THAT(IO::Vector(3, true), testing::Not(HasSubstr("posInf")));
    EXPECT_THAT(IO::Vector(3, false), HasSubstr("struct V3 : V3Ops {"));
    EXPECT_THAT(IO::Vector(4, false), HasSubstr("static constexpr engine::Vector4 Yzw(engine::Vector4 v, float y, "
                                                "float z, float w) {\n        return {v.x, y, z, w};"));
    EXPECT_THROW(IO::Vector(4, true), std::invalid_argument);
}

class GenerationTest : public testing::Test {
protected:
    GenerationTest()
        : folder(std::filesystem::temp_directory_path() /
                 testing::UnitTest::GetInstance()->current_test_info()->name()) {
        // Clears what an interrupted earlier run may have left under the same test name.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~GenerationTest() override { std::filesystem::remove_all(folder); }

    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // when Put returns.
    void Put(const std::string& path, const std::string& text) { std::ofstream(folder / path) << text; }

    std::filesystem::path folder;
};

TEST_F(GenerationTest, RewritesOnlyFilesWhoseTextChanges) {
    Put("same.h", "kept");
    Put("old.h", "before");
    // Set an hour back so that a rewrite would show even on a file system with coarse time stamps.
    const auto stamp = std::filesystem::last_write_time(folder / "same.h") - std::chrono::hours(1);
    std::filesystem::last_write_time(folder / "same.h", stamp);

    Generation generation(folder);
    generation.Write("same.h", "kept");
    generation.Write("old.h", "after");
    generation.Write("new/empty.h", "");
    EXPECT_EQ(generation.Read("old.h"), "after");
    EXPECT_EQ(generation.Read("missing.h"), "");

    // same.h is missing because its text is equal. The empty file is listed although a missing
    // file also reads as empty, so Commit has to tell the two apart.
    EXPECT_THAT(generation.Commit(), ElementsAre("old.h", "new/empty.h"));
    EXPECT_EQ(std::filesystem::last_write_time(folder / "same.h"), stamp);
    EXPECT_TRUE(std::filesystem::exists(folder / "new/empty.h"));
    EXPECT_EQ(Generation(folder).Read("old.h"), "after");
    EXPECT_THAT(generation.Stale(), IsEmpty());
}

}  // namespace
