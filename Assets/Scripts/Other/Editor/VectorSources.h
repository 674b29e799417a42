#pragma once

#include <string>
#include <vector>

class Generation;

/// The generator of the toolkit's vector classes `V2`, `V2I`, `V3`, `V3I` and `V4`: named constants, per-axis setters
/// and the component-wise product and quotient, for the engine's 2-, 3- and 4-component vectors.
namespace IO {

/// Sets the five headers under "Assets/Scripts/Other/Tools/VectorColorQuaternion/", named after the engine's vector
/// types ("Vector3.h", "Vector3Int.h" …). `V3` extends its hand-written part `V3Ops`.
void Vector(Generation& generation);
/// The header of the class for `n` (2 to 4) components, float or integer.
std::string Vector(int n, bool isInt);
/// Every word of `n` letters over "n", "z", "p" (-1, 0, +1), the first letter varying slowest.
std::vector<std::string> VectorNzp(int n);

}  // namespace IO
