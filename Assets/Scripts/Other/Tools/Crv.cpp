/*
 * Measures, resamples and smooths lists of points. The Bézier functions are nested linear blends.
 * The list form of CatmullRomSpline slides a window of four points along its input, joins the
 * segments made from each window and can pass the joined samples on to PntsSameDisBetPnts. No
 * state is kept between calls.
 */
#include "Other/Tools/Crv.h"

#include <stdexcept>

#include "Other/Tools/ExtensionList.h"
#include "Other/Tools/VectorColorQuaternion/Vector3.h"

namespace Crv {

using engine::Vector3;

float PntsDis(const Points& pnts) {
    float length = 0;
    for (std::size_t i = 1; i < pnts.size(); ++i) length += V3::Dis(pnts[i - 1], pnts[i]);
    return length;
}

// The walk aims at one input point at a time and turns to the next, without moving, once the
// target is no farther than dis. For x = 0, 1, 2.5 and a spacing of 1 it yields 0, 1, 2 and then
// the last point, 2.5.
Points PntsSameDisBetPnts(const Points& pnts, float dis) {
    // Not even one step would be taken.
    if (!(dis > 0)) throw std::invalid_argument("points must be spaced by more than 0");
    Points result;
    if (pnts.empty()) return result;
    Vector3 current = pnts[0];
    result.push_back(current);
    for (std::size_t i = 1; i < pnts.size();) {
        if (V3::Dis(current, pnts[i]) > dis) {
            current = V3::Move(current, pnts[i], dis);
            result.push_back(current);
        } else {
            ++i;
        }
    }
    result.push_back(pnts.back());
    return result;
}

Vector3 QuadraticCurve(Vector3 a, Vector3 b, Vector3 c, float t) {
    return V3::Lerp(V3::Lerp(a, b, t), V3::Lerp(b, c, t), t);
}

Vector3 CubicCurve(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float t) {
    return V3::Lerp(QuadraticCurve(a, b, c, t), QuadraticCurve(b, c, d, t), t);
}

// Half of a cubic in t whose coefficients cancel to p1 at t = 0 and to p2 at t = 1; t is not
// clamped here.
Vector3 GetCatmullRomPosition(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const Vector3 a = p1 * 2;
    const Vector3 b = p2 - p0;
    const Vector3 c = p0 * 2 - p1 * 5 + p2 * 4 - p3;
    const Vector3 d = p1 * 3 - p0 - p2 * 3 + p3;
    return (a + b * t + c * (t * t) + d * (t * t * t)) * 0.5f;
}

Points CatmullRomSpline(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, int smt, bool isStaIn, bool isEndIn) {
    Points result;
    if (isStaIn) result.push_back(p1);
    for (int i = 1; i < smt; ++i) {
        // Both operands are cast because an integer division would give 0 for every i below smt.
        result.push_back(GetCatmullRomPosition(p0, p1, p2, p3, static_cast<float>(i) / static_cast<float>(smt)));
    }
    if (isEndIn) result.push_back(p2);
    return result;
}

Points CatmullRomSpline(const Points& pnts, int smt, float spc, bool isLoop) {
    Points result;
    const int count = static_cast<int>(pnts.size());
    if (isLoop) {
        // Starting at -1 makes element 0 the start of the first segment. Four points give four
        // segments, the last from element 3 back to element 0. An empty list runs no round, so
        // RepIdx is never asked to wrap into it.
        for (int idx = -1; idx <= count - 2; ++idx) {
            Add(result, CatmullRomSpline(RepIdx(pnts, idx), RepIdx(pnts, idx + 1), RepIdx(pnts, idx + 2),
                                         RepIdx(pnts, idx + 3), smt, false, true));
        }
    } else {
        for (int i = 0; i + 3 < count; ++i) {
            const auto at = [&](int k) {
                const int index = i + k;
                return pnts[static_cast<std::size_t>(index)];
            };
            // Only the first window adds its start point; each later one begins where the previous
            // one ended. Fewer than four points leave the result empty.
            Add(result, CatmullRomSpline(at(0), at(1), at(2), at(3), smt, i == 0, true));
        }
    }
    return spc > 0.01f ? PntsSameDisBetPnts(result, spc) : result;
}

}  // namespace Crv
