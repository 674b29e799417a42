/*
 * Sets up the component's mesh, then lathes the profile into it.
 */
#include "Other/Tools/RotModel.h"

#include "Other/Tools/Msh.h"

void RotModel::UpdateMesh() {
    Msh::Init(mesh.value, go());
    Msh::RotModel(mesh.value, isFill, isDisUv, n, points, t);
}
