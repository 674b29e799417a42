/*
 * Sets up the mesh, lets the builder that `type` selects fill it, then applies the transform;
 * `Init` has to come first because the builders and `UpdTf` work on the mesh it provides.
 */
#include "Other/Tools/PrimitiveShape.h"

#include "Other/Tools/M.h"
#include "Other/Tools/Msh.h"

void PrimitiveShape::OnFrame() {
    Msh::Init(mesh.value, go());
    const engine::MeshPtr& m = mesh.value;
    // Fewer than 3 sides enclose no area: a count of 0 becomes 3 and 500 becomes 100, while the
    // field keeps its own value.
    const auto sides = [](int count) { return M::Clamp(count, 3, 100); };
    switch (type) {
        case PrimitiveShapeType::Box: Msh::Box(m, boxSize); break;
        case PrimitiveShapeType::Cone:
            Msh::Cone(m, sides(coneVertices), coneRadius1, coneRadius2, coneDepth, isVertexNormal);
            break;
        case PrimitiveShapeType::Cylinder:
            // A cylinder is a cone with two equal radii.
            Msh::Cone(m, sides(cylinderVertices), cylinderRadius, cylinderRadius, cylinderDepth, isVertexNormal);
            break;
        case PrimitiveShapeType::UvSphere:
            Msh::UvSphere(m, sides(uvSphereSegments), M::Clamp(uvSphereRings, 2, 100), uvSphereRadius, isVertexNormal);
            break;
        case PrimitiveShapeType::IcoSphere:
            Msh::IcoSphere(m, M::Clamp(icoSphereSubdivisions, 1, 5), icoSphereRadius);
            break;
        case PrimitiveShapeType::Torus:
            Msh::Torus(m, sides(torusMajorSegments), sides(torusMinorSegments), torusMajorRadius, torusMinorRadius,
                       isVertexNormal);
            break;
    }
    Msh::UpdTf(m, t);
}
