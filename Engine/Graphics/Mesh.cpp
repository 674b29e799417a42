/*
 * Computes vertex normals from the triangles, and a local box that is worked out again only when
 * the asset's version differs from the cached one.
 */
#include "Engine/Graphics/Mesh.h"

namespace engine {

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), {});
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector3 first = positions.at(triangles[i]);
        // The cross product's length is twice the triangle's area, so larger triangles weigh more
        // in the sum.
        const Vector3 face = Cross(positions.at(triangles[i + 1]) - first, positions.at(triangles[i + 2]) - first);
        for (std::size_t corner = i; corner < i + 3; ++corner) normals[triangles[corner]] += face;
    }
    // Not Normalized(): the sums are areas, which for a fine mesh lie below its threshold.
    for (Vector3& normal : normals) {
        // A vertex that no triangle uses keeps a zero normal.
        if (const float length = Length(normal); length > 0) normal /= length;
    }
    MarkChanged();
}

Bounds Mesh::CalculateBounds() const {
    Bounds bounds;
    for (const Vector3& position : positions) bounds.Include(position);
    return bounds;
}

const Bounds& Mesh::LocalBounds() const {
    if (boundsVersion_ != Version()) {
        bounds_ = CalculateBounds();
        boundsVersion_ = Version();
    }
    return bounds_;
}

}  // namespace engine
