#pragma once

namespace tests::standins {

/// How often the stand-ins below were called since the test began.
inline int plays = 0;
inline int completionCounts = 0;
inline int nextLevels = 0;
inline int accepts = 0;

inline void Reset() { plays = completionCounts = nextLevels = accepts = 0; }

}  // namespace tests::standins
