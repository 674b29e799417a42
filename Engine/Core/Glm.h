#pragma once

#include <bit>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "Engine/Core/Matrix.h"

// For the sources of this folder only: GLM's types stay behind the engine's own.
namespace engine {

inline glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
inline glm::quat ToGlm(Quaternion q) { return {q.w, q.x, q.y, q.z}; }
inline glm::mat4 ToGlm(const Matrix& m) { return std::bit_cast<glm::mat4>(m); }

inline Quaternion FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline Matrix FromGlm(const glm::mat4& m) { return std::bit_cast<Matrix>(m); }

}  // namespace engine
