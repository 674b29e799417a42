#pragma once

#include <vector>

#include "Engine/Graphics/Mesh.h"
#include "Other/Tools/MB.h"
#include "Other/Tools/VectorColorQuaternion/Tf.h"

/// Keeps a lathe profile and builds it into its own mesh when asked (`Msh::RotModel`); it does nothing by itself in
/// any frame. Its object needs a mesh renderer. The defaults make a closed eight-sided cylinder of radius 0.5 and
/// height 1.
class RotModel : public MB {
public:
    /// Close both ends of the profile on the axis.
    bool isFill = true;
    /// V of the texture by length along the profile rather than by profile point.
    bool isDisUv = true;
    /// Steps around the axis.
    int n = 8;
    /// x is the distance from the axis, y the height. A negative x starts each ring on the far side of the axis.
    std::vector<engine::Vector2> points{{-0.5f, -0.5f}, {-0.5f, 0.5f}};
    Tf t;

    /// Made at the first `UpdateMesh`. A copy of the component makes its own.
    engine::Transient<engine::MeshPtr> mesh;

    /// Builds the mesh from the fields as they are now, reusing the mesh made before.
    void UpdateMesh();
};
