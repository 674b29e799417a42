#pragma once

#include <vector>

#include "Engine/Core/Vector.h"

/// Polylines and curves through 3D points. The list functions return new lists.
namespace Crv {

using Points = std::vector<engine::Vector3>;

/// The summed distances between neighbours; 0 below two points.
float PntsDis(const Points& pnts);
/// Points `dis` apart in straight lines along the polyline, corners cut, from its first point to its last (the last
/// gap may be shorter). `std::invalid_argument` for a spacing of 0 or less.
Points PntsSameDisBetPnts(const Points& pnts, float dis);
/// Bézier points; `t` is clamped to 0..1.
engine::Vector3 QuadraticCurve(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, float t);
engine::Vector3 CubicCurve(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d, float t);
/// The uniform Catmull-Rom point between `p1` (t 0) and `p2` (t 1).
engine::Vector3 GetCatmullRomPosition(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3,
                                      float t);
/// One segment at t = i / smt: `p1` first when `isStaIn`, the inner points, `p2` last when `isEndIn`.
Points CatmullRomSpline(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3, int smt,
                        bool isStaIn, bool isEndIn);
/// Through the points, `smt` steps a segment. Open, it runs from the second point to the last but one; closed
/// (`isLoop`), it ends on the first point. A spacing `spc` above 0.01 resamples it at that spacing.
Points CatmullRomSpline(const Points& pnts, int smt, float spc, bool isLoop);

}  // namespace Crv
