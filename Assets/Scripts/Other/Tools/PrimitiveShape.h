#pragma once

#include "Engine/Graphics/Mesh.h"
#include "Other/Tools/MB.h"
#include "Other/Tools/VectorColorQuaternion/Tf.h"

enum class PrimitiveShapeType { Box, Cone, Cylinder, UvSphere, IcoSphere, Torus };

/// Rebuilds one shape of `Msh` into its own mesh in every frame, from the fields as they are then, and places it by
/// `t`. Its object needs a mesh renderer. Meant for small shapes and editing: the mesh is built and sent again in
/// every frame whether or not a field changed.
///
/// Counts are kept within the ranges that the editor offers: 3 to 100 vertices or segments, 2 to 100 rings and 1 to
/// 5 subdivisions.
class PrimitiveShape : public MB {
public:
    PrimitiveShapeType type = PrimitiveShapeType::Box;
    bool isVertexNormal = true;
    Tf t;

    engine::Vector3 boxSize{1, 1, 1};

    int cylinderVertices = 32;
    float cylinderRadius = 0.5f;
    float cylinderDepth = 1;

    int coneVertices = 32;
    float coneRadius1 = 0.5f;
    float coneRadius2 = 0;
    float coneDepth = 1;

    int uvSphereSegments = 32;
    int uvSphereRings = 16;
    float uvSphereRadius = 0.5f;

    int icoSphereSubdivisions = 2;
    float icoSphereRadius = 0.5f;

    int torusMajorSegments = 48;
    int torusMinorSegments = 12;
    float torusMajorRadius = 0.5f;
    float torusMinorRadius = 0.125f;

    /// Made at the first frame. A copy of the component makes its own.
    engine::Transient<engine::MeshPtr> mesh;

    void OnFrame() override;
};
