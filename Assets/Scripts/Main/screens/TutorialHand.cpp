/*
 * Samples a closed spline once at the start, then moves the hand along the samples by distance
 * travelled, blending between neighbours.
 */
#include "Main/screens/TutorialHand.h"

#include <algorithm>
#include <cmath>

#include "Other/Tools/Crv.h"

void TutorialHand::OnStart() { lis = Crv::CatmullRomSpline(points, smooth, spacing, true); }

void TutorialHand::OnFrame() {
    if (lis.empty() || !handTf) return;
    handTf->SetPosition(Owner()->TransformPoint(GetPoint(dis)));
    dis += DT() * speed;
}

engine::Vector3 TutorialHand::GetPoint(float dis) const {
    if (lis.empty()) return {};
    // Without a spacing the step count below would be no number at all.
    if (!(spacing > 0) || !std::isfinite(dis)) return lis.front();
    const auto n = static_cast<long long>(lis.size());
    const auto step = static_cast<long long>(std::floor(dis / spacing));
    // The second remainder keeps the index from going negative. With 4 samples and spacing 10, a
    // distance of 37 gives sample 3, blended 0.7 towards sample 0.
    const auto i = static_cast<std::size_t>(((step % n) + n) % n);
    const std::size_t j = (i + 1) % lis.size();
    const float u = std::clamp(std::fmod(dis, spacing) / spacing, 0.0f, 1.0f);
    return lis[i] + (lis[j] - lis[i]) * u;
}
