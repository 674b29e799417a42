/*
 * Builds and combines matrices by handing the work to GLM, whose column layout the engine's own
 * type shares, so values cross over by a plain bit cast.
 */
#include "Engine/Core/Matrix.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "Engine/Core/Glm.h"

namespace engine {

Matrix Matrix::Place(Vector3 position, Quaternion rotation, Vector3 scale) {
    glm::mat4 m = glm::mat4_cast(ToGlm(rotation));
    // Scaling the columns of the rotation equals rotation times scale, so lengths change along the
    // object's own axes, before it turns.
    for (int axis = 0; axis < 3; ++axis) m[axis] *= scale[axis];
    m[3] = glm::vec4(ToGlm(position), 1);
    return FromGlm(m);
}

Matrix Matrix::Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane) {
    return FromGlm(glm::perspectiveLH_NO(Radians(fieldOfView), aspect, nearPlane, farPlane));
}

Matrix Matrix::Orthographic(Vector2 halfSize, float nearPlane, float farPlane) {
    return FromGlm(glm::orthoLH_NO(-halfSize.x, halfSize.x, -halfSize.y, halfSize.y, nearPlane, farPlane));
}

Matrix Matrix::Inverse() const { return FromGlm(glm::inverse(ToGlm(*this))); }

Matrix operator*(const Matrix& a, const Matrix& b) { return FromGlm(ToGlm(a) * ToGlm(b)); }

}  // namespace engine
