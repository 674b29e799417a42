/*
 * Shortcuts that read as operations on a scene object: walking the hierarchy, switching objects on
 * and off, converting and moving transforms, ordering siblings, destroying objects and reaching
 * materials and colours. Most are thin forwards, so overloads with text paths, loose floats or
 * default axes converge on one form that makes the engine call. Hierarchy steps come first in the
 * combined forms: the target is found through a parent level or child path, then acted on. No
 * state is held here, so results depend on the scene at the time of the call.
 */
#include "Other/Extentions/ExtensionGameObject.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>

#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextMesh.h"
#include "Other/Tools/Mat.h"

using engine::Color;
using engine::Object;
using engine::Quaternion;
using engine::Space;
using engine::Vector3;

namespace {

// Collects each run of digits as one index, in order, and treats everything else as a separator.
// "0/2" gives {0, 2} and "x10-3" gives {10, 3}; a minus sign is a separator too, so "-1" gives
// {1}. Text without digits gives an empty list.
std::vector<int> ParsePath(std::string_view text) {
    std::vector<int> path;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 0; i < text.size();) {
        if (!digit(text[i])) {
            ++i;
            continue;
        }
        // Finds the end of the whole run first, so "12" becomes one index 12 and not the two
        // indices 1 and 2.
        std::size_t end = i;
        while (end < text.size() && digit(text[end])) ++end;
        int index = 0;
        // The range holds at least one digit and nothing else, so the only way this conversion can
        // fail is a value above the range of int.
        if (std::from_chars(text.data() + i, text.data() + end, index).ec != std::errc()) {
            throw std::overflow_error("child index " + std::string(text.substr(i, end - i)) + " is too large");
        }
        path.push_back(index);
        // Resumes just behind the run; without this step the same digits would be read again for
        // ever.
        i = end;
    }
    return path;
}

}  // namespace

namespace detail {

Ref<Object> Walk(Ref<Object> a, std::span<const int> path) {
    // Dereferencing here makes an empty link fail even when the path is empty and the loop below
    // would never touch it.
    Ref<Object> at = &*a;
    for (int index : path) at = at->ChildAt(index);
    return at;
}

}  // namespace detail

// The first step goes to the direct parent, and `parent` counts the further steps. For C under B
// under A, with A at the top, 0 gives B, 1 gives A, 2 gives an empty link and 3 throws, because
// the loop then steps up from that empty link. A negative count acts like 0.
Ref<Object> Parent(Ref<Object> a, int parent) {
    Ref<Object> above = a->Parent();
    for (int i = 0; i < parent; ++i) above = above->Parent();
    return above;
}

// Dereferences the result, so running out of parents throws here instead of handing on an empty
// link.
Ref<Object> ParentGo(Ref<Object> a, int parent) { return &*Parent(a, parent); }

// The parsed list is a temporary that lives until the full expression ends, long enough for
// `Walk`, which must not keep its span. Text that fails to parse throws before `a` is looked at.
Ref<Object> Child(Ref<Object> a, std::string_view childs) { return detail::Walk(a, ParsePath(childs)); }

Ref<Object> ChildGo(Ref<Object> a, std::string_view childs) { return Child(a, childs); }

Ref<Object> Child(Ref<Object> a, std::span<const int> childs) { return detail::Walk(a, childs); }

Ref<Object> ChildGo(Ref<Object> a, std::span<const int> childs) { return Child(a, childs); }

Ref<Object> ParentChild(Ref<Object> a, int parent, std::string_view childs) {
    return Child(ParentGo(a, parent), childs);
}

Ref<Object> ParentChildGo(Ref<Object> a, int parent, std::string_view childs) { return ParentChild(a, parent, childs); }

// Goes up and back down, so a top-level object throws for lack of a parent, even for index 0. The
// int argument selects the index overload of `Child`, with no text parsed.
Ref<Object> Sibling(Ref<Object> a, int sibling) { return Child(ParentGo(a, 0), sibling); }

Ref<Object> SiblingGo(Ref<Object> a, int sibling) { return Sibling(a, sibling); }

std::vector<Ref<Object>> Childs(Ref<Object> a) { return a->Children(); }

std::vector<Ref<Object>> ChildGos(Ref<Object> a) { return Childs(a); }

Ref<Object> Find(Ref<Object> a, std::string_view name) { return a->FindChild(name); }

Ref<Object> FindGo(Ref<Object> a, std::string_view name) { return &*Find(a, name); }

void Active(Ref<Object> a, bool active) { a->SetActive(active); }

void SiblingActive(Ref<Object> a, bool active, int sibling) { Active(SiblingGo(a, sibling), active); }

void ParentActive(Ref<Object> a, bool active, int parent) { Active(ParentGo(a, parent), active); }

void ChildActive(Ref<Object> a, bool active, std::string_view childs) { Active(ChildGo(a, childs), active); }

void ParentChildActive(Ref<Object> a, bool active, int parent, std::string_view childs) {
    Active(ParentChildGo(a, parent, childs), active);
}

// The Hide and Show families only fix the flag and forward to the matching Active form.
void Hide(Ref<Object> a) { Active(a, false); }

void SiblingHide(Ref<Object> a, int sibling) { SiblingActive(a, false, sibling); }

void ParentHide(Ref<Object> a, int parent) { ParentActive(a, false, parent); }

void ChildHide(Ref<Object> a, std::string_view childs) { ChildActive(a, false, childs); }

void ParentChildHide(Ref<Object> a, int parent, std::string_view childs) {
    ParentChildActive(a, false, parent, childs);
}

void Show(Ref<Object> a) { Active(a, true); }

void SiblingShow(Ref<Object> a, int sibling) { SiblingActive(a, true, sibling); }

void ParentShow(Ref<Object> a, int parent) { ParentActive(a, true, parent); }

void ChildShow(Ref<Object> a, std::string_view childs) { ChildActive(a, true, childs); }

void ParentChildShow(Ref<Object> a, int parent, std::string_view childs) { ParentChildActive(a, true, parent, childs); }

// The link is tested first, so the flag is never read through an empty one.
bool Enabled(Ref<Object> a) { return a && a->IsActiveSelf(); }

Vector3 TfDir(Ref<Object> a, float x, float y, float z) { return TfDir(a, Vector3{x, y, z}); }
Vector3 TfDir(Ref<Object> a, Vector3 dir) { return a->TransformDirection(dir); }
Vector3 TfInvDir(Ref<Object> a, float x, float y, float z) { return TfInvDir(a, Vector3{x, y, z}); }
Vector3 TfInvDir(Ref<Object> a, Vector3 dir) { return a->InverseTransformDirection(dir); }
Vector3 TfPnt(Ref<Object> a, float x, float y, float z) { return TfPnt(a, Vector3{x, y, z}); }
Vector3 TfPnt(Ref<Object> a, Vector3 pnt) { return a->TransformPoint(pnt); }
Vector3 TfInvPnt(Ref<Object> a, float x, float y, float z) { return TfInvPnt(a, Vector3{x, y, z}); }
Vector3 TfInvPnt(Ref<Object> a, Vector3 pnt) { return a->InverseTransformPoint(pnt); }
Vector3 TfVec(Ref<Object> a, float x, float y, float z) { return TfVec(a, Vector3{x, y, z}); }
Vector3 TfVec(Ref<Object> a, Vector3 vec) { return a->TransformVector(vec); }
Vector3 TfInvVec(Ref<Object> a, float x, float y, float z) { return TfInvVec(a, Vector3{x, y, z}); }
Vector3 TfInvVec(Ref<Object> a, Vector3 vec) { return a->InverseTransformVector(vec); }

void TfLookAt(Ref<Object> a, Ref<Object> tf) { TfLookAt(a, tf->Position()); }
void TfLookAt(Ref<Object> a, Ref<Object> tf, Vector3 up) { TfLookAt(a, tf->Position(), up); }
void TfLookAt(Ref<Object> a, Vector3 pos) { a->LookAt(pos); }
void TfLookAt(Ref<Object> a, Vector3 pos, Vector3 up) { a->LookAt(pos, up); }

void TfRot(Ref<Object> a, float x, float y, float z) { TfRot(a, Vector3{x, y, z}, Space::Self); }
void TfRot(Ref<Object> a, float x, float y, float z, Space spc) { TfRot(a, Vector3{x, y, z}, spc); }
void TfRot(Ref<Object> a, Vector3 rot) { TfRot(a, rot, Space::Self); }
void TfRot(Ref<Object> a, Vector3 rot, Space spc) { a->Rotate(Quaternion::Euler(rot), spc); }
void TfRot(Ref<Object> a, Vector3 axis, float ang) { TfRot(a, axis, ang, Space::Self); }
void TfRot(Ref<Object> a, Vector3 axis, float ang, Space spc) { a->Rotate(Quaternion::AngleAxis(ang, axis), spc); }

// Turns the offset from `pnt` and adds it back, then applies the same turn to the orientation.
// With `pnt` (1, 0, 0), axis (0, 1, 0) and 180 degrees, an object at (3, 0, 0) has offset (2, 0,
// 0), which becomes (-2, 0, 0), so it lands at (-1, 0, 0).
void TfRotAround(Ref<Object> a, Vector3 pnt, Vector3 axis, float ang) {
    const Quaternion turn = Quaternion::AngleAxis(ang, axis);
    a->SetPosition(pnt + turn * (a->Position() - pnt));
    // The turn stands on the left so that it acts about the world axis; on the right it would act
    // about the object's own axes.
    a->SetRotation(turn * a->Rotation());
}

void TfTra(Ref<Object> a, float x, float y, float z) { TfTra(a, Vector3{x, y, z}); }
void TfTra(Ref<Object> a, Vector3 tra) { a->Translate(tra, Space::Self); }
void TfTra(Ref<Object> a, float x, float y, float z, Space spc) { TfTra(a, Vector3{x, y, z}, spc); }
void TfTra(Ref<Object> a, Vector3 tra, Space spc) { a->Translate(tra, spc); }
void TfTra(Ref<Object> a, float x, float y, float z, Ref<Object> tf) { TfTra(a, Vector3{x, y, z}, tf); }
void TfTra(Ref<Object> a, Vector3 tra, Ref<Object> tf) {
    if (tf) {
        // Only the rotation of `tf` is applied, so its scale does not change the distance moved.
        a->SetPosition(a->Position() + tf->TransformDirection(tra));
    } else {
        a->Translate(tra, Space::World);
    }
}

void SibIdx(Ref<Object> a, int i) { a->SetSiblingIndex(i); }

int SibIdx(Ref<Object> a) { return a->SiblingIndex(); }

void SibFirst(Ref<Object> a) { a->SetSiblingIndex(0); }

// Relies on the engine clamping the index to the last existing place, which saves counting the
// siblings.
void SibLast(Ref<Object> a) { a->SetSiblingIndex(std::numeric_limits<int>::max()); }

void Parent(Ref<Object> a, Ref<Object> parTf) { a->SetParent(parTf, true); }

void Destroy(Ref<Object> a, float t) { engine::Destroy(Ref<Object>(&*a), t); }

// Works on a list taken once, so positions stay fixed during the loop. With 5 children, `sta` 1
// and `end` -1 schedule positions 1 to 4; an `end` of 7 schedules the same four and then throws at
// 5. A negative `sta` becomes a huge index in the cast and throws at once, provided the loop runs
// at all.
void DestroyChilds(Ref<Object> a, int sta, int end) {
    const std::vector<Ref<Object>> children = a->Children();
    if (end < 0) end = static_cast<int>(children.size());
    for (int i = sta; i < end; ++i) Destroy(children.at(static_cast<std::size_t>(i)));
}

std::shared_ptr<engine::Material> RenMat(Ref<Object> a) { return Gc<engine::Renderer>(a)->Material(); }

std::vector<std::shared_ptr<engine::Material>> RenMats(Ref<Object> a) { return Gc<engine::Renderer>(a)->Materials(); }

void RenMatCol(Ref<Object> a, Color col) { RenMat(a)->SetColor(col); }

void RenMatCol(Ref<Object> a, std::string_view name, Color col) { RenMat(a)->SetColor(name, col); }

// Reading goes through `RenMat` as well, so even a query can give the renderer its own copy of the
// material.
Color RenMatCol(Ref<Object> a) { return RenMat(a)->GetColor(); }

Color RenMatCol(Ref<Object> a, std::string_view name) { return RenMat(a)->GetColor(name); }

// Each lookup yields an empty link when the component is absent, which moves on to the next kind.
// An image therefore wins over a text on the same object. `col` is only a fallback and is never
// written to a component.
Color UiCol(Ref<Object> a, Color col) {
    if (const Ref<engine::Image> image = Gc<engine::Image>(a)) return image->color;
    if (const Ref<engine::Text> text = Gc<engine::Text>(a)) return text->color;
    if (const Ref<engine::TextMesh> mesh = Gc<engine::TextMesh>(a)) return mesh->color;
    return col;
}

// With a two-material renderer on `a` and a one-material renderer on an active child, the list has
// 2 + 2 + 1 = 5 entries, so a caller that changes materials by relative steps would apply the step
// twice to the first two.
std::vector<std::shared_ptr<engine::Material>> MatLis(Ref<Object> a) {
    std::vector<std::shared_ptr<engine::Material>> lis;
    for (const Ref<engine::Renderer>& renderer : Gca<engine::Renderer>(a)) {
        for (std::shared_ptr<engine::Material>& material : renderer->Materials()) lis.push_back(std::move(material));
    }
    return lis;
}

std::vector<std::shared_ptr<engine::Material>> MatLisTransparent(Ref<Object> a) {
    std::vector<std::shared_ptr<engine::Material>> lis = MatLis(a);
    // Changes the renderers' own materials in place, so they stay transparent after the returned
    // list is gone. A repeated entry is simply set to the same mode again.
    for (const std::shared_ptr<engine::Material>& material : lis) Mat::RenMode(material, RenderingMode::Transparent);
    return lis;
}

bool Tag(Ref<Object> a, std::string_view tag) { return a->HasTag(tag); }
