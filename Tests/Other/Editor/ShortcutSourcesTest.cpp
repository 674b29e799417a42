/*
 * Tests the generators that derive shortcut headers from handwritten ones. Rigid-body presets
 * become forwarders on a scene object, and those, with the object's own shortcuts and the
 * transform accessors, are mirrored for components and both collision types. The generators share
 * a Generation, in which a later one reads what an earlier one wrote before anything reaches the
 * disk, so the rigid-body generator has to run before the mirrors. Most tests use tiny inputs and
 * look for exact pieces of output; the last one works on a copy of the project's headers and
 * compiles the result.
 */
#include "Other/Editor/ShortcutSources.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <string>

#include "Other/Editor/EnumSources.h"
#include "Other/Editor/Generation.h"
#include "Tests/Support/ProjectFolder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const std::string kExt = "Assets/Scripts/Other/Extentions/";

// Each test starts with a project folder that holds only what the test puts or copies there.
class ShortcutSourcesTest : public tests::ProjectFolder {
protected:
    // The rigid-body and transform parts, empty but present.
    void PutEmptyParts() const {
        // An empty part adds no shortcuts, while an absent one makes the generator throw.
        Put(kExt + "ExtensionGameObjectRb.h", "");
        Put(kExt + "ExtensionGameObjectTf.h", "");
    }
};

TEST_F(ShortcutSourcesTest, MirrorsForwardNamesAndPacksAndCopyOnlyTheBlocksComments) {
    PutEmptyParts();
    // The input has one shortcut for each shape the parser must handle: a template, an attribute
    // with a default value, a parameter pack, and a template type together with a pack. Before and
    // After stand on either side of the block and must not be picked up.
    Put(kExt + "ExtensionGameObject.h", R"(#pragma once
// Read before the marker, so left out
void Before(Ref<engine::Object> a);
// clang-format off
// Shortcuts on a scene object
// Lookup

/// The first `T`.
template <class T> Ref<T> Gc(Ref<engine::Object> a) { return a->Get<T>(); }
void Mark(Ref<engine::Object> a, [[maybe_unused]] int x, engine::Color col = {});
template <std::convertible_to<int>... Ints> Ref<engine::Object> Child(Ref<engine::Object> a, Ints... childs) {
    return detail::Walk(a, detail::Path(childs...));
}
template <class T, std::convertible_to<int>... Ints> Ref<T> Child(Ref<engine::Object> a, Ints... childs) { return {}; }
// clang-format on
void After(Ref<engine::Object> a);
)");
    Generation generation(folder);
    IO::ExtensionGameObject(generation);
    EXPECT_THAT(generation.LogLines(), ElementsAre("ExtensionGameObject"));

    const std::string component = generation.Read(kExt + "ExtensionComponent.h");
    // T cannot be deduced from the arguments, so the mirror has to pass it on as Gc<T>. It also
    // stays ahead of C, so that a caller's explicit Gc<X>(a) still sets T while C is deduced.
    EXPECT_THAT(component, HasSubstr("// Lookup\n\n/// The first `T`.\n"
                                     "template <class T, AnyComponent C> inline Ref<T> Gc(const C& a) {\n"
                                     "    return Gc<T>(ObjectOf(a));\n}\n\n"));
    // The attribute and the default value belong to the declaration only; the call passes the bare
    // names x and col.
    EXPECT_THAT(component, HasSubstr("template <AnyComponent C> inline void Mark(const C& a, [[maybe_unused]] int x, "
                                     "engine::Color col = {}) {\n    Mark(ObjectOf(a), x, col);\n}\n"));
    // C goes before the pack, which stays last, and the call expands the pack again with childs...
    // .
    EXPECT_THAT(component, HasSubstr("template <AnyComponent C, std::convertible_to<int>... Ints> inline "
                                     "Ref<engine::Object> Child(const C& a, Ints... childs) {\n"
                                     "    return Child(ObjectOf(a), childs...);\n}\n"));
    EXPECT_THAT(component, HasSubstr("template <class T, AnyComponent C, std::convertible_to<int>... Ints> inline "
                                     "Ref<T> Child(const C& a, Ints... childs) {\n"
                                     "    return Child<T>(ObjectOf(a), childs...);\n}\n"));
    EXPECT_THAT(component, Not(HasSubstr("Before")));
    EXPECT_THAT(component, Not(HasSubstr("After")));
    // Only the signature is copied. The mirror's body is a call to the original, so a shortcut's
    // logic stays in one place.
    EXPECT_THAT(component, Not(HasSubstr("detail::Walk")));
    // A collision is one fixed type, so its mirror needs no C parameter and reaches the object
    // through a.object.
    EXPECT_THAT(generation.Read(kExt + "ExtensionCollision.h"),
                HasSubstr("inline void Mark(const engine::Collision& a, [[maybe_unused]] int x, engine::Color col = "
                          "{}) {\n    Mark(a.object, x, col);\n}\n"));
    EXPECT_THAT(generation.Read(kExt + "ExtensionCollision2D.h"),
                HasSubstr("template <class T> inline Ref<T> Gc(const Collision2D& a) {\n    return Gc<T>(a.object);"));
}

TEST_F(ShortcutSourcesTest, EnabledOfAComponentDoesNotNeedOne) {
    PutEmptyParts();
    Put(kExt + "ExtensionGameObject.h", "// Shortcuts on a scene object\nbool Enabled(Ref<engine::Object> a);\n");
    Generation generation(folder);
    IO::ExtensionGameObject(generation);
    // Enabled is passed ObjectOrNone(a), where the shortcuts in the test above get ObjectOf(a).
    EXPECT_THAT(generation.Read(kExt + "ExtensionComponent.h"), HasSubstr("return Enabled(ObjectOrNone(a));"));
}

TEST_F(ShortcutSourcesTest, AShortcutWithAnotherTargetOrAMissingPartStopsTheGenerator) {
    Put(kExt + "ExtensionGameObject.h", "// Shortcuts on a scene object\nvoid Odd(int a);\n");
    Generation generation(folder);
    // The rigid-body and transform parts do not exist yet.
    EXPECT_THROW(IO::ExtensionGameObject(generation), std::runtime_error);
    PutEmptyParts();
    // With the parts present, the int target of Odd is what remains to stop it.
    EXPECT_THROW(IO::ExtensionGameObject(generation), std::runtime_error);
    // PutEmptyParts does not write ExtensionRigidbody.h, the source of the presets, so this
    // generator has no input.
    EXPECT_THROW(IO::ExtensionGameObjectRb(generation), std::runtime_error);
}

TEST_F(ShortcutSourcesTest, RigidBodyForwardersFollowTheirPresetsAndAHandEditIsUndone) {
    const std::string presets =
        "// clang-format off\n// Presets of a rigid body\n/// Stops it.\n"
        "void V0(Ref<engine::Rigidbody> a);\n"
        "void UseG(Ref<engine::Rigidbody> a, bool useGravity = true);\n";
    Put(kExt + "ExtensionRigidbody.h", presets);
    Put(kExt + "ExtensionGameObject.h", "// Shortcuts on a scene object\n");
    Put(kExt + "ExtensionGameObjectTf.h", "");
    // Returns the names of the generators that had something to change. The log is taken before
    // Commit, and each call builds a new Generation, so every run starts from the files on disk.
    const auto run = [&] {
        Generation generation(folder);
        IO::ExtensionGameObjectRb(generation);
        IO::ExtensionGameObject(generation);
        const std::vector<std::string> log = generation.LogLines();
        generation.Commit();
        return log;
    };
    EXPECT_THAT(run(), ElementsAre("ExtensionGameObjectRb", "ExtensionGameObject"));
    const std::string forwarders = Text(kExt + "ExtensionGameObjectRb.h");
    EXPECT_THAT(forwarders, HasSubstr("inline Ref<engine::Rigidbody> Rb(Ref<engine::Object> a) {\n"));
    // The forwarder's name is Rb plus the preset's name, its target becomes the object, and the
    // call reaches the body through Rb(a). Comments and default values come along.
    EXPECT_THAT(forwarders, HasSubstr("/// Stops it.\ninline void RbV0(Ref<engine::Object> a) {\n    V0(Rb(a));\n}\n"));
    EXPECT_THAT(forwarders, HasSubstr("inline void RbUseG(Ref<engine::Object> a, bool useGravity = true) {\n"
                                      "    UseG(Rb(a), useGravity);\n}\n"));
    // The mirror already has the forwarder made earlier in the same run, which shows that the
    // second generator read uncommitted text.
    EXPECT_THAT(Text(kExt + "ExtensionComponent.h"), HasSubstr("RbUseG(const C& a, bool useGravity = true)"));
    EXPECT_THAT(run(), IsEmpty());

    // A change of the presets alone reaches the forwarders and the mirrors in the same run.
    Put(kExt + "ExtensionRigidbody.h", presets + "void NoG(Ref<engine::Rigidbody> a);\n");
    EXPECT_THAT(run(), ElementsAre("ExtensionGameObjectRb", "ExtensionGameObject"));
    EXPECT_THAT(Text(kExt + "ExtensionCollision.h"), HasSubstr("RbNoG(const engine::Collision& a)"));
    // The data file holds the forwarders as they were before NoG was added, not the text just
    // written.
    EXPECT_THAT(Text("Assets/Scripts/Other/Data/ExtensionGameObjectRb"), forwarders);

    const std::string mirror = Text(kExt + "ExtensionComponent.h");
    const std::string regenerated = Text(kExt + "ExtensionGameObjectRb.h");
    Put(kExt + "ExtensionGameObjectRb.h", regenerated + "inline void RbExtra(Ref<engine::Object> a) {}\n");
    // Only the first generator reports a change. It restores the forwarders before the second one
    // reads them, so RbExtra never gets into a mirror.
    EXPECT_THAT(run(), ElementsAre("ExtensionGameObjectRb"));
    EXPECT_EQ(Text(kExt + "ExtensionGameObjectRb.h"), regenerated);
    EXPECT_EQ(Text(kExt + "ExtensionComponent.h"), mirror);
}

TEST_F(ShortcutSourcesTest, TransformAccessorsCountNinetyAndReadAndWriteTheirPropertyOnce) {
    Generation generation(folder);
    IO::ExtensionGameObjectTf(generation);
    EXPECT_THAT(generation.LogLines(), ElementsAre("ExtensionGameObjectTf"));
    const std::string header = generation.Read(kExt + "ExtensionGameObjectTf.h");
    int declarations = 0;
    for (std::size_t at = header.find('\n', 0); at != std::string::npos; at = header.find('\n', at + 1)) {
        // Counts lines that start with either return type. After a final line break at + 1 equals
        // the length of the text, which compare accepts as a start.
        if (header.compare(at + 1, 4, "void") == 0 || header.compare(at + 1, 7, "engine:") == 0) ++declarations;
    }
    EXPECT_EQ(declarations, 90);
    EXPECT_THAT(header, HasSubstr("// ############### LOCAL EULER ANGLES ###############\n"));
    EXPECT_THAT(header, Not(HasSubstr("void Ts(")));
    const std::string source = generation.Read(kExt + "ExtensionGameObjectTf.cpp");
    // The property is read once, x and z are replaced and the result is written once, so y keeps
    // its value.
    EXPECT_THAT(source, HasSubstr("void TleXz(Ref<engine::Object> a, float x, float z) { "
                                  "a->SetLocalEulerAngles(V3::Xz(a->LocalEulerAngles(), x, z)); }"));
    // The D form adds instead of replacing, with 0 for the axis not named: a scale of (1, 1, 1)
    // with y = 2 and z = 3 becomes (1, 3, 4).
    EXPECT_THAT(source, HasSubstr("void TlsDyz(Ref<engine::Object> a, float y, float z) { "
                                  "a->SetLocalScale(a->LocalScale() + engine::Vector3{0, y, z}); }"));
}

// The editor's three generators over a copy of the project's shortcut sources, with one shortcut added by hand.
TEST_F(ShortcutSourcesTest, AShortcutAddedByHandReachesEveryMirrorAndCompiles) {
    // Handwritten sources and generated headers are copied together, since the first run must find
    // nothing to rewrite.
    for (const char* file : {"ExtensionGameObject.h", "ExtensionGameObjectRb.h", "ExtensionGameObjectTf.h",
                             "ExtensionRigidbody.h", "Collision2D.h", "ExtensionComponent.h", "ExtensionCollision.h",
                             "ExtensionCollision2D.h", "ExtensionEnum.h"}) {
        CopyFrom(PROJECT_FOLDER, kExt + file);
    }
    for (const char* file : {"ExtensionGameObject", "ExtensionGameObjectRb", "ExtensionEnum"}) {
        CopyFrom(PROJECT_FOLDER, std::string("Assets/Scripts/Other/Data/") + file);
    }
    CopyFrom(PROJECT_FOLDER, "Assets/Scripts/Main/Enum.h");
    const auto run = [&] {
        Generation generation(folder);
        IO::ExtensionGameObjectRb(generation);
        IO::ExtensionGameObject(generation);
        IO::ExtensionEnum(generation);
        return generation.Commit();
    };
    // Without this, files that were out of date from the start would show up as effects of the new
    // shortcut below.
    ASSERT_THAT(run(), IsEmpty()) << "the copy starts as committed";

    std::string shortcuts = Text(kExt + "ExtensionGameObject.h");
    // The last marker closes the block, and a shortcut placed after it would not be read.
    const std::size_t end = shortcuts.rfind("// clang-format on");
    ASSERT_NE(end, std::string::npos);
    shortcuts.insert(end, "/// How far below the top `a` hangs.\nint Depth(Ref<engine::Object> a, int extra = 0);\n");
    Put(kExt + "ExtensionGameObject.h", shortcuts);
    // The rigid-body and enumeration outputs are absent because their inputs did not change. The
    // handwritten header is not listed either, as the generators only read it.
    EXPECT_THAT(run(), ElementsAre("Assets/Scripts/Other/Data/ExtensionGameObject", kExt + "ExtensionComponent.h",
                                   kExt + "ExtensionCollision.h", kExt + "ExtensionCollision2D.h"));
    EXPECT_THAT(run(), IsEmpty());
    for (const char* mirror : {"ExtensionComponent.h", "ExtensionCollision.h", "ExtensionCollision2D.h"}) {
        EXPECT_THAT(Text(kExt + mirror), HasSubstr("/// How far below the top `a` hangs.\n")) << mirror;
    }

    // Calls the new shortcut through a raw this pointer, a Ref, the result of another mirror and
    // both collision types, with and without the default argument, so a mirror that looks right
    // but cannot be called fails here.
    Put("Use.cpp", R"(#include "Other/Extentions/ExtensionCollision.h"
#include "Other/Extentions/ExtensionCollision2D.h"
#include "Other/Extentions/ExtensionComponent.h"
#include "Other/Extentions/ExtensionEnum.h"

struct Piece : engine::Component {
    int Level() { return Depth(this) + Depth(Ref<Piece>(this), 1) + Depth(Child<Piece>(this, 0, 1)); }
};
int Contact(const engine::Collision& a, const Collision2D& b) { return Depth(a) + Depth(b, 2) + IsHat(SkinType::Hat); }
)");
    // The copy's scripts come first on the include path, so its regenerated headers win over those
    // of the project, which supplies the rest. -fsyntax-only checks the code without producing an
    // object file, and -Werror turns a mere warning in a mirror into a failure.
    const std::string command = std::string(CXX_COMPILER) + " -std=c++20 -fsyntax-only -Wall -Wextra -Werror -I " +
                                (folder / "Assets/Scripts").string() + " -I " + PROJECT_FOLDER + " " +
                                (folder / "Use.cpp").string();
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace
