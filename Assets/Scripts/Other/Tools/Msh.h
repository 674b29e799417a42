#pragma once

#include <vector>

#include "Engine/Graphics/Mesh.h"
#include "Engine/Scene/Object.h"

class Tf;

/// Fills meshes in place: from computed arrays, and with built shapes. Every setter and builder replaces the mesh's
/// whole content and marks it changed. Angles are in degrees. A triangle's front is the side from which its corners
/// run clockwise, and every closed shape here faces outward.
///
/// All but `Init` and `Road` throw `engine::EmptyReference` for an empty mesh pointer, and the setters throw
/// `std::out_of_range` for a triangle corner that names no vertex. Counts are not checked: a cone of fewer than 3
/// sides, a sphere of fewer than 2 rings or 3 segments, or a torus of fewer than 3 segments either way comes out
/// degenerate.
struct Msh {
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;
    using MeshPtr = engine::MeshPtr;

    /// The column and row offsets of the six corners of one grid quad (c, r): the triangles (c, r), (c, r + 1),
    /// (c + 1, r) and (c + 1, r), (c, r + 1), (c + 1, r + 1).
    static constexpr int UvUArr[6] = {0, 0, 1, 1, 0, 1};
    static constexpr int UvVArr[6] = {0, 1, 0, 0, 1, 1};

    /// When `mesh` is empty, makes a new one, stores it there and gives it to `go`'s mesh renderer, which also gets a
    /// new lit material if it has none. When `mesh` is set, does nothing. `engine::EmptyReference` when `go` has no
    /// mesh renderer.
    static void Init(MeshPtr& mesh, engine::Ref<engine::Object> go);

    static void VsTs(const MeshPtr& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts);
    /// Smooth: normals recalculated from the triangles that share each vertex.
    static void VsTsRn(const MeshPtr& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts);
    /// Flat: one vertex per triangle corner (vertex i is vs[ts[i]], triangles 0, 1, 2 …), then normals.
    static void VsTsRn2(const MeshPtr& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts);
    static void VsTsUv(const MeshPtr& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts,
                       const std::vector<Vector2>& uv);
    static void VsTsUvRn(const MeshPtr& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts,
                         const std::vector<Vector2>& uv);
    /// Flat, with vertices and uvs un-shared per corner.
    static void VsTsUvRn2(const MeshPtr& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts,
                          const std::vector<Vector2>& uv);
    static void VsTsNs(const MeshPtr& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts,
                       const std::vector<Vector3>& ns);
    static void VsTsNsUv(const MeshPtr& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts,
                         const std::vector<Vector3>& ns, const std::vector<Vector2>& uv);
    /// Places a finished mesh: each vertex is scaled by `tf.s`, turned by `tf.r` and moved by `tf.t`; each normal is
    /// turned and made of length 1, with no correction for an uneven scale. `std::out_of_range` unless the mesh has
    /// one normal per vertex.
    static void UpdTf(const MeshPtr& mesh, const Tf& tf);

    /// Centred on the origin, 24 vertices with a normal per face and a cross-shaped uv layout of 4 × 3 cells.
    static void Box(const MeshPtr& mesh, Vector3 size);
    /// Along y, centred, `radius1` at the bottom and `radius2` at the top; either may be 0. The side takes the lower
    /// half of the texture, the caps two discs in the upper half. `isVertexNormal` shades the side smoothly.
    static void Cone(const MeshPtr& mesh, int vertices, float radius1, float radius2, float depth, bool isVertexNormal);
    static void UvSphere(const MeshPtr& mesh, int segments, int rings, float radius, bool isVertexNormal);
    /// Shared vertices with normals and no uvs; 1 subdivision or fewer is the plain icosahedron of 20 faces, and each
    /// one more splits every face in four.
    static void IcoSphere(const MeshPtr& mesh, int subdivisions, float radius);
    /// Around y. With `isVertexNormal` the normals are left of length `minorRadius`; `UpdTf` makes them unit.
    static void Torus(const MeshPtr& mesh, int majorSegments, int minorSegments, float majorRadius, float minorRadius,
                      bool isVertexNormal);

    /// A lathe: the profile (x from the axis, y up) turned `n` steps about y, placed by `tf`, with flat faces.
    /// `isFill` closes both ends on the axis; `isDisUv` spreads v by length along the profile rather than by point.
    /// `std::out_of_range` for an empty profile with `isFill`.
    static void RotModel(const MeshPtr& mesh, bool isFill, bool isDisUv, int n, const std::vector<Vector2>& points,
                         const Tf& tf);
    /// A strip of `size.x` wide and `size.y` thick along the points, with closed ends and flat faces; `isLoop`
    /// joins the last point to the first. Does nothing for fewer than 2 points or an empty mesh. A segment without a
    /// horizontal extent gives the strip no direction there.
    static void Road(const MeshPtr& mesh, bool isLoop, const std::vector<Vector3>& points, Vector2 size);
    /// A slice of a cylinder of radius `r` and height `h`, centred at height `dy`, over `ang` degrees centred on
    /// `staAng` (0 is +x, 90 is +z) in `n` steps, with flat faces and no uvs: a sector reaches to the axis, a segment
    /// is cut off by the chord. `std::invalid_argument` for `n` below 1.
    static void SectorSegment(const MeshPtr& mesh, float r, float h, float dy, float staAng, float ang, int n,
                              bool isSegment);
};
