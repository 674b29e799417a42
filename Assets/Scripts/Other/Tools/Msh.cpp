/*
 * Builds triangle meshes from parameters and writes them into an existing mesh object. The shape
 * builders fill local arrays of positions, corner indices and, for some shapes, uvs or normals,
 * then hand them to one of the setters, all of which end in the same basic setter that checks the
 * indices and replaces the content. Flat shading comes from giving each triangle corner its own
 * vertex before normals are recalculated; smooth shading keeps vertices shared or supplies the
 * normals directly. Placing a mesh by a transform needs one normal per vertex, so it has to follow
 * a setter or builder that leaves normals.
 */
#include "Other/Tools/Msh.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>

#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/Shader.h"
#include "Other/Tools/M.h"
#include "Other/Tools/VectorColorQuaternion/Tf.h"

using engine::Mesh;
using engine::MeshPtr;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

namespace {

// Turns an empty pointer into the exception callers expect before anything is dereferenced.
Mesh& Use(const MeshPtr& mesh) {
    if (!mesh) throw engine::EmptyReference();
    return *mesh;
}

/// A vertex per corner: what makes the faces of a mesh flat once the normals are recalculated.
template <class T>
std::vector<T> PerCorner(const std::vector<T>& values, const std::vector<int>& ts) {
    std::vector<T> corners;
    corners.reserve(ts.size());
    // `at` rejects an index past the end, and a negative one too, since the cast makes it huge.
    // For uvs this also catches a list shorter than the vertices.
    for (const int t : ts) corners.push_back(values.at(static_cast<std::size_t>(t)));
    return corners;
}

// The index list that goes with un-shared corners: corner i is simply vertex i.
std::vector<int> Sequence(std::size_t count) {
    std::vector<int> ts(count);
    for (std::size_t i = 0; i < count; ++i) ts[i] = static_cast<int>(i);
    return ts;
}

/// Appends the six corners of grid quad (column, row), each corner's index made by `vertex`.
template <class Index>
void Quad(std::vector<int>& ts, int column, int row, Index vertex) {
    // With `vertex` as 4 * column + row, quad (0, 0) appends 0, 1, 4, 4, 1, 5. Column and row
    // reach one past the quad's own, so the grid needs a further column of vertices or a `vertex`
    // that wraps around.
    for (int k = 0; k < 6; ++k) ts.push_back(vertex(column + Msh::UvUArr[k], row + Msh::UvVArr[k]));
}

}  // namespace

void Msh::Init(MeshPtr& mesh, Ref<engine::Object> go) {
    if (mesh) return;
    const Ref<engine::MeshRenderer> renderer = go->Get<engine::MeshRenderer>();
    mesh = std::make_shared<Mesh>();
    // The caller's pointer and the renderer share this one mesh, so filling it later through the
    // pointer changes what the renderer holds.
    renderer->mesh = mesh;
    if (!renderer->SharedMaterial()) {
        renderer->SetSharedMaterial(std::make_shared<engine::Material>(engine::Shader::Standard()));
    }
}

void Msh::VsTs(const MeshPtr& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts) {
    Mesh& m = Use(mesh);
    // All indices are checked before the first write, so a bad list throws and leaves the old
    // content whole.
    for (const int t : ts) {
        if (t < 0 || static_cast<std::size_t>(t) >= vs.size())
            throw std::out_of_range("triangle corner past the vertices");
    }
    // The old normals, uvs and colours belong to the old vertices and could differ in number from
    // the new ones. The other setters add theirs after this call for the same reason: set earlier,
    // they would be wiped here.
    m.normals.clear();
    m.uvs.clear();
    m.colors.clear();
    m.positions = vs;
    m.triangles = ts;
    m.MarkChanged();
}

void Msh::VsTsRn(const MeshPtr& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts) {
    VsTs(mesh, vs, ts);
    mesh->RecalculateNormals();
}

void Msh::VsTsRn2(const MeshPtr& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts) {
    // Checked first, so an empty mesh is reported as such even when the indices are bad too and
    // un-sharing would throw `std::out_of_range`.
    Use(mesh);
    VsTsRn(mesh, PerCorner(vs, ts), Sequence(ts.size()));
}

void Msh::VsTsUv(const MeshPtr& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts,
                 const std::vector<Vector2>& uv) {
    VsTs(mesh, vs, ts);
    mesh->uvs = uv;
}

void Msh::VsTsUvRn(const MeshPtr& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts,
                   const std::vector<Vector2>& uv) {
    VsTsUv(mesh, vs, ts, uv);
    mesh->RecalculateNormals();
}

void Msh::VsTsUvRn2(const MeshPtr& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts,
                    const std::vector<Vector2>& uv) {
    Use(mesh);
    // Positions and uvs are spread by the same indices, so corner i keeps its pair. The uv list
    // must therefore reach every vertex the triangles name.
    VsTsUvRn(mesh, PerCorner(vs, ts), Sequence(ts.size()), PerCorner(uv, ts));
}

void Msh::VsTsNs(const MeshPtr& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts,
                 const std::vector<Vector3>& ns) {
    VsTs(mesh, vs, ts);
    mesh->normals = ns;
}

void Msh::VsTsNsUv(const MeshPtr& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts,
                   const std::vector<Vector3>& ns, const std::vector<Vector2>& uv) {
    VsTsUv(mesh, vs, ts, uv);
    mesh->normals = ns;
}

void Msh::UpdTf(const MeshPtr& mesh, const Tf& tf) {
    Mesh& m = Use(mesh);
    // Tested before the loops, so a refused mesh is not left half moved.
    if (m.normals.size() != m.positions.size()) throw std::out_of_range("placing a mesh without a normal per vertex");
    const engine::Quaternion rotation = tf.q();
    // Scale comes first, along the mesh's own axes, then the turn, then the move; another order
    // would scale along turned axes or scale the offset. Normals are directions and take only the
    // turn.
    for (Vector3& v : m.positions) v = rotation * (v * tf.s) + tf.t;
    for (Vector3& n : m.normals) n = engine::Normalized(rotation * n);
    m.MarkChanged();
}

void Msh::Box(const MeshPtr& mesh, Vector3 size) {
    const float x = size.x / 2, y = size.y / 2, z = size.z / 2;
    constexpr float third = 1.0f / 3, twoThirds = 2.0f / 3;
    // clang-format off
    const std::vector<Vector3> vs = {
        {-x, -y, +z}, {-x, +y, +z}, {-x, +y, -z}, {-x, -y, -z},  // left
        {+x, -y, -z}, {+x, +y, -z}, {+x, +y, +z}, {+x, -y, +z},  // right
        {-x, -y, +z}, {-x, -y, -z}, {+x, -y, -z}, {+x, -y, +z},  // bottom
        {-x, +y, -z}, {-x, +y, +z}, {+x, +y, +z}, {+x, +y, -z},  // top
        {-x, -y, -z}, {-x, +y, -z}, {+x, +y, -z}, {+x, -y, -z},  // back
        {+x, -y, +z}, {+x, +y, +z}, {-x, +y, +z}, {-x, -y, +z},  // front
    };
    // One normal per group of four vertices above, in the same order: left, right, bottom, top,
    // back, front. A box corner appears three times because each of its three faces needs a
    // different normal.
    const Vector3 faceNormals[] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};
    const std::vector<Vector2> uv = {
        {0, third},     {0, twoThirds},     {0.25f, twoThirds}, {0.25f, third},
        {0.5f, third},  {0.5f, twoThirds},  {0.75f, twoThirds}, {0.75f, third},
        {0.25f, 0},     {0.25f, third},     {0.5f, third},      {0.5f, 0},
        {0.25f, twoThirds}, {0.25f, 1},     {0.5f, 1},          {0.5f, twoThirds},
        {0.25f, third}, {0.25f, twoThirds}, {0.5f, twoThirds},  {0.5f, third},
        {0.75f, third}, {0.75f, twoThirds}, {1, twoThirds},     {1, third},
    };
    // clang-format on
    std::vector<Vector3> ns;
    std::vector<int> ts;
    for (int face = 0; face < 6; ++face) {
        const int b = face * 4;
        ns.insert(ns.end(), 4, faceNormals[face]);
        // The four corners of a face go round its edge, so the two triangles share the diagonal
        // from b + 1 to b + 3. Face 1 gives 4, 5, 7 and 7, 5, 6.
        ts.insert(ts.end(), {b, b + 1, b + 3, b + 3, b + 1, b + 2});
    }
    VsTsNsUv(mesh, vs, ts, ns, uv);
}

void Msh::Cone(const MeshPtr& mesh, int vertices, float radius1, float radius2, float depth, bool isVertexNormal) {
    const int n = vertices;
    const float half = depth / 2;
    std::vector<Vector3> vs;
    std::vector<Vector2> uv;
    for (int i = 0; i < n; ++i) {
        const float angle = 360.0f / static_cast<float>(n) * static_cast<float>(i);
        const float cos = M::Cos(angle), sin = M::Sin(angle);
        const Vector3 bottom{radius1 * cos, -half, radius1 * sin};
        const Vector3 top{radius2 * cos, half, radius2 * sin};
        const float u = static_cast<float>(i) / static_cast<float>(n);
        // Each step adds four vertices: 4i and 4i + 1 for the side, 4i + 2 and 4i + 3 for the
        // caps. The positions repeat because side and caps need different uvs, and with shared
        // normals the rim stays sharp only if they do not share vertices.
        vs.insert(vs.end(), {bottom, top, bottom, top});
        uv.insert(uv.end(), {{u, 0},
                             {u, 0.5f},
                             {0.75f + 0.25f * cos, 0.75f - 0.25f * sin},
                             {0.25f + 0.25f * cos, 0.75f + 0.25f * sin}});
    }
    // The seam: the side band's last column ends at u = 1 on its own vertices.
    vs.insert(vs.end(), {vs.at(0), vs.at(1)});
    uv.insert(uv.end(), {{1, 0}, {1, 0.5f}});

    std::vector<int> ts;
    // The last quad reads column n, that is vertices 4n and 4n + 1, which are the seam pair
    // appended above.
    for (int j = 0; j < n; ++j) Quad(ts, j, 0, [](int column, int row) { return 4 * column + row; });
    // Each cap is a fan from its step 0 vertex and needs n - 2 triangles: for n = 4 the bottom
    // gets 2, 6, 10 and 2, 10, 14. The top runs the other way round, so that both caps face
    // outward.
    for (int m = 1; m < n - 1; ++m) ts.insert(ts.end(), {2, 4 * m + 2, 4 * m + 6, 3, 4 * m + 7, 4 * m + 3});

    if (isVertexNormal) {
        VsTsUvRn(mesh, vs, ts, uv);
    } else {
        VsTsUvRn2(mesh, vs, ts, uv);
    }
}

void Msh::UvSphere(const MeshPtr& mesh, int segments, int rings, float radius, bool isVertexNormal) {
    const int s = segments, r = rings;
    const int row = s + 1;
    std::vector<Vector3> vs;
    std::vector<Vector2> uv;
    for (int i = 0; i < r - 1; ++i) {
        // Latitudes run from below -90 down towards -270, which makes the sine rise from ring to
        // ring while the cosine is negative. With 4 rings they are -135, -180 and -225, giving
        // heights of about -0.71, 0 and 0.71. The negative cosine only turns each ring half way
        // round, so longitude 0 lies on -x.
        const float latitude = -90 - 180.0f / static_cast<float>(r) * static_cast<float>(i + 1);
        // The last column repeats the first position so that u can end at 1 instead of jumping
        // back to 0.
        for (int j = 0; j <= s; ++j) {
            const float longitude = 360.0f / static_cast<float>(s) * static_cast<float>(j);
            const float ring = M::Cos(latitude);
            vs.push_back(Vector3{ring * M::Cos(longitude), M::Sin(latitude), ring * M::Sin(longitude)} * radius);
            uv.push_back(
                {static_cast<float>(j) / static_cast<float>(s), static_cast<float>(i + 1) / static_cast<float>(r)});
        }
    }
    const int poles = static_cast<int>(vs.size());
    for (int i = 0; i < s; ++i) {
        const float u = (static_cast<float>(i) + 0.5f) / static_cast<float>(s);
        // A pole gets one vertex per segment, with u at the middle of that segment, because a
        // single shared vertex could hold only one u. Bottom and top alternate: poles + 2i and
        // poles + 2i + 1.
        vs.insert(vs.end(), {{0, -radius, 0}, {0, radius, 0}});
        uv.insert(uv.end(), {{u, 0}, {u, 1}});
    }

    std::vector<int> ts;
    for (int i = 0; i < r - 2; ++i) {
        for (int j = 0; j < s; ++j) Quad(ts, j, i, [row](int column, int ring) { return column + row * ring; });
    }
    // First vertex of the uppermost ring. With 8 segments and 4 rings, a row is 9 vertices, the
    // top ring starts at 18 and the poles at 27.
    const int top = row * (r - 2);
    for (int d = 0; d < s; ++d) {
        ts.insert(ts.end(), {poles + 2 * d, d, d + 1, poles + 2 * d + 1, top + d + 1, top + d});
    }

    if (isVertexNormal) {
        std::vector<Vector3> ns;
        ns.reserve(vs.size());
        // The sphere is centred on the origin, so a vertex's direction is its normal. Repeated
        // seam and pole vertices thus get equal normals, which recalculating from their separate
        // triangles would not ensure.
        for (const Vector3& v : vs) ns.push_back(engine::Normalized(v));
        VsTsNsUv(mesh, vs, ts, ns, uv);
    } else {
        VsTsUvRn2(mesh, vs, ts, uv);
    }
}

void Msh::IcoSphere(const MeshPtr& mesh, int subdivisions, float radius) {
    constexpr float t = 1.618034f;
    std::vector<Vector3> vs = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                               {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    // The twelve corners of an icosahedron, built on the golden ratio, are all equally far from
    // the origin; this brings them to `radius`.
    for (Vector3& v : vs) v = engine::Normalized(v) * radius;
    // clang-format off
    std::vector<int> faces = {
        0, 11, 5,   0, 5, 1,   0, 1, 7,   0, 7, 10,  0, 10, 11,
        1, 5, 9,    5, 11, 4,  11, 10, 2, 10, 7, 6,  7, 1, 8,
        3, 9, 4,    3, 4, 2,   3, 2, 6,   3, 6, 8,   3, 8, 9,
        4, 9, 5,    2, 4, 11,  6, 2, 10,  8, 6, 7,   9, 8, 1,
    };
    // clang-format on

    // Both faces beside an edge ask for its midpoint; the smaller index goes first in the key.
    std::unordered_map<std::uint64_t, int> midpoints;
    const auto midpoint = [&](int p1, int p2) {
        // The bindings refer to `p1` and `p2` themselves, which live as long as the call. Edge 11,
        // 5 and edge 5, 11 both give the key 5 in the upper half and 11 in the lower.
        const auto [low, high] = std::minmax(p1, p2);
        const std::uint64_t key = (static_cast<std::uint64_t>(low) << 32) + static_cast<std::uint64_t>(high);
        if (const auto found = midpoints.find(key); found != midpoints.end()) return found->second;
        // The midpoint of a straight edge lies inside the sphere, so it is pushed out to `radius`.
        vs.push_back(engine::Normalized((vs[static_cast<std::size_t>(p1)] + vs[static_cast<std::size_t>(p2)]) / 2) *
                     radius);
        const int index = static_cast<int>(vs.size()) - 1;
        midpoints.emplace(key, index);
        return index;
    };
    // Starts at 1, so `subdivisions` of 3 makes two passes: 20 faces become 80, then 320. The
    // midpoint table may outlive a pass because vertices keep their index and a split edge does
    // not come up again.
    for (int pass = 1; pass < subdivisions; ++pass) {
        std::vector<int> finer;
        finer.reserve(faces.size() * 4);
        for (std::size_t f = 0; f < faces.size(); f += 3) {
            const int x = faces[f], y = faces[f + 1], z = faces[f + 2];
            const int a = midpoint(x, y);
            const int b = midpoint(y, z);
            const int c = midpoint(z, x);
            // Three corner triangles and the middle one, all wound like the face they replace.
            finer.insert(finer.end(), {x, a, c, y, b, a, z, c, b, a, b, c});
        }
        faces = std::move(finer);
    }

    std::vector<Vector3> ns;
    ns.reserve(vs.size());
    for (const Vector3& v : vs) ns.push_back(engine::Normalized(v));
    VsTsNs(mesh, vs, faces, ns);
}

void Msh::Torus(const MeshPtr& mesh, int majorSegments, int minorSegments, float majorRadius, float minorRadius,
                bool isVertexNormal) {
    const int major = majorSegments, minor = minorSegments;
    std::vector<Vector3> vs, ns;
    std::vector<Vector2> uv;
    for (int c = 0; c <= major; ++c) {
        const float alpha = 360.0f / static_cast<float>(major) * static_cast<float>(c);
        for (int i = 0; i <= minor; ++i) {
            const float beta = 360.0f / static_cast<float>(minor) * static_cast<float>(i);
            const float across = minorRadius * M::Cos(beta);
            // The offset from the tube's centre line to the surface also points straight out of
            // the tube, so it serves as the normal below.
            const Vector3 offset{across * M::Cos(alpha), minorRadius * M::Sin(beta), across * M::Sin(alpha)};
            vs.push_back(Vector3{majorRadius * M::Cos(alpha), 0, majorRadius * M::Sin(alpha)} + offset);
            ns.push_back(offset);
            uv.push_back(
                {static_cast<float>(c) / static_cast<float>(major), static_cast<float>(i) / static_cast<float>(minor)});
        }
    }
    std::vector<int> ts;
    for (int c = 0; c < major; ++c) {
        for (int i = 0; i < minor; ++i) {
            // Each ring of the tube holds minor + 1 vertices, the last repeating the first for the
            // uv seam. With 8 minor segments, a = 0 gives b = 1, next = 9 and d = 10.
            const int a = c * (minor + 1) + i, b = a + 1, next = a + minor + 1, d = next + 1;
            ts.insert(ts.end(), {a, b, next, next, b, d});
        }
    }
    if (isVertexNormal) {
        VsTsNsUv(mesh, vs, ts, ns, uv);
    } else {
        VsTsUvRn2(mesh, vs, ts, uv);
    }
}

void Msh::RotModel(const MeshPtr& mesh, bool isFill, bool isDisUv, int n, const std::vector<Vector2>& points,
                   const Tf& tf) {
    std::vector<Vector2> profile = points;
    if (isFill) {
        if (points.empty()) throw std::out_of_range("a filled lathe of an empty profile");
        // The added points lie on the axis at the height of the first and last profile points, so
        // the end bands become flat discs.
        profile.insert(profile.begin(), Vector2{0, points.front().y});
        profile.push_back({0, points.back().y});
    }
    const int rows = static_cast<int>(profile.size());

    std::vector<Vector3> grid;
    grid.reserve(profile.size() * static_cast<std::size_t>(n));
    for (const Vector2& p : profile) {
        for (int a = 0; a < n; ++a) {
            const float angle = 360.0f / static_cast<float>(n) * static_cast<float>(a);
            grid.push_back(Tf::Pnt(tf, {p.x * M::Cos(angle), p.y, p.x * M::Sin(angle)}));
        }
    }
    std::vector<int> ts;
    for (int k = 0; k < rows - 1; ++k) {
        // The grid has no repeated seam column; column n wraps to column 0. The uvs cannot be
        // shared that way and are worked out per corner below.
        for (int a = 0; a < n; ++a) Quad(ts, a, k, [n](int column, int row) { return column % n + n * row; });
    }

    std::vector<float> along(static_cast<std::size_t>(rows), 0);  // distance from the first point
    for (int k = 1; k < rows; ++k) along[k] = along[k - 1] + engine::Distance(profile[k - 1], profile[k]);
    const float length = along.back();
    std::vector<Vector2> uv;
    uv.reserve(ts.size());
    // Recovers the quad and corner from the position in `ts`, so it relies on the order in which
    // the quads were appended. With n = 8 and 4 rows, j = 95 is corner 5 of quad 15: row 1, column
    // 7, so u is 8 / 8 = 1 although its vertex is column 0, and v by point is 2 / 3.
    for (std::size_t j = 0; j < ts.size(); ++j) {
        const int quad = static_cast<int>(j / 6);
        const int row = quad / n, column = quad % n;
        const int u = UvUArr[j % 6], v = UvVArr[j % 6];
        const float across = static_cast<float>(column + u) / static_cast<float>(n);
        const float up = isDisUv ? along[row + v] / length : static_cast<float>(row + v) / static_cast<float>(rows - 1);
        uv.push_back({across, up});
    }
    // Positions are un-shared here and the uvs already are, so the plain setter is used;
    // un-sharing again would add nothing.
    VsTsUvRn(mesh, PerCorner(grid, ts), Sequence(ts.size()), uv);
}

void Msh::Road(const MeshPtr& mesh, bool isLoop, const std::vector<Vector3>& points, Vector2 size) {
    if (points.size() < 2 || !mesh) return;
    std::vector<Vector3> p = points;
    if (isLoop) p.push_back(points.front());
    const int rings = static_cast<int>(p.size());
    const Vector3 w{size.x / 2, 0, 0}, h{0, size.y / 2, 0};
    // Turns a direction a quarter round y and drops its height, so the strip stays level from side
    // to side on slopes. A step along +z gives +x.
    const auto across = [](Vector3 d) { return Vector3{d.z, 0, -d.x}; };

    std::vector<Vector3> vs;
    Vector3 side;
    for (int i = 0; i < rings; ++i) {
        if (isLoop && (i == 0 || i == rings - 1)) {
            // The loop's first and last rings share a side direction, so the strip closes without a kink.
            side = engine::Normalized(across(((p[1] - p[0]) + (p[rings - 1] - p[rings - 2])) / 2));
        } else if (i < rings - 1) {
            // Blends the previous side, of length 1, with the next segment's, which keeps that
            // segment's length, so a long segment swings the strip more. From side (1, 0, 0), a
            // step of 3 along +x gives (1, 0, -3), or about (0.32, 0, -0.95).
            side = engine::Normalized(side + across(p[i + 1] - p[i]));
        } else {
            side = engine::Normalized(side + across(p[i] - p[i - 1]));
        }
        const Vector3 s = side * w.x;
        // Four corners per ring, going round the cross-section; the face loop and the end caps
        // depend on this order.
        vs.insert(vs.end(), {p[i] - s - h, p[i] - s + h, p[i] + s + h, p[i] + s - h});
    }

    std::vector<int> ts;
    for (int i = 0; i < rings - 1; ++i) {
        for (int f = 0; f < 4; ++f) Quad(ts, f, i, [](int column, int ring) { return column % 4 + 4 * ring; });
    }
    const int k = 4 * rings;
    // The caps use the first ring, 0 to 3, and the last, k - 4 to k - 1, with opposite winding so
    // that each faces away from the strip.
    ts.insert(ts.end(), {0, 1, 3, 3, 1, 2, k - 1, k - 2, k - 4, k - 4, k - 2, k - 3});

    std::vector<Vector2> uv;
    uv.reserve(ts.size());
    for (std::size_t j = 0; j < ts.size(); ++j) {
        // Each segment has 4 faces of 6 corners, hence 24. The 12 cap corners follow the last
        // segment and count as one more, so their v starts at 1 and goes beyond it.
        const int segment = static_cast<int>(j / 24), face = static_cast<int>(j % 24 / 6),
                  corner = static_cast<int>(j % 6);
        uv.push_back({static_cast<float>(UvUArr[corner] + face) / 4,
                      static_cast<float>(UvVArr[corner] + segment) / static_cast<float>(rings - 1)});
    }
    VsTsUvRn(mesh, PerCorner(vs, ts), Sequence(ts.size()), uv);
}

void Msh::SectorSegment(const MeshPtr& mesh, float r, float h, float dy, float staAng, float ang, int n,
                        bool isSegment) {
    if (n < 1) throw std::invalid_argument("a sector of no steps");
    const float bottom = dy - h / 2, top = dy + h / 2;
    std::vector<Vector3> vs;
    for (int k = 0; k <= n; ++k) {
        // Steps from one end of the arc to the other: `staAng` 0, `ang` 90 and n = 4 give -45,
        // -22.5, 0, 22.5 and 45.
        const float a = staAng - ang / 2 + static_cast<float>(k) * ang / static_cast<float>(n);
        vs.insert(vs.end(), {{r * M::Cos(a), bottom, r * M::Sin(a)}, {r * M::Cos(a), top, r * M::Sin(a)}});
    }
    // The axis pair has to come last: it closes the outline between the arc's end and its start,
    // and its index is computed from n below.
    if (!isSegment) vs.insert(vs.end(), {{0, bottom, 0}, {0, top, 0}});

    const int pairs = static_cast<int>(vs.size()) / 2;
    std::vector<int> ts;
    for (int k = 0; k < pairs; ++k) {
        // Walls join each bottom and top pair to the next, and the last pair back to the first.
        // For a segment that closing wall is the chord; for a sector the last two walls are the
        // straight sides meeting at the axis.
        const int c = k == pairs - 1 ? 0 : 2 * (k + 1);
        ts.insert(ts.end(), {2 * k, 2 * k + 1, c, c, 2 * k + 1, c + 1});
    }
    // Centre of the cap fans: the first arc point for a segment, the axis pair for a sector. With
    // n = 4 the arc fills 0 to 9, so the axis pair is 10 and 11.
    const int o = isSegment ? 0 : 2 * n + 2;
    for (int i = 0; i < n; ++i) ts.insert(ts.end(), {o, 2 * i, 2 * i + 2, o + 1, 2 * i + 3, 2 * i + 1});
    VsTsRn2(mesh, vs, ts);
}
