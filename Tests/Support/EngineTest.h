#pragma once

#include <gmock/gmock.h>

#include "Engine/Core/Quaternion.h"
#include "Tests/Support/TestHost.h"

namespace engine {

template <AnyVector V>
void PrintTo(const V& v, std::ostream* out) {
    for (int i = 0; i < V::kSize; ++i) *out << (i == 0 ? "(" : ", ") << v[i];
    *out << ')';
}

inline void PrintTo(const Quaternion& q, std::ostream* out) { PrintTo(q.EulerAngles(), out); }

}  // namespace engine

namespace tests {

/// `EXPECT_THAT(position, Near(Vector3{1, 2, 3}))`, for vectors and colours.
MATCHER_P2(Within, expected, tolerance, "") { return engine::Distance(arg, expected) <= tolerance; }
MATCHER_P(Near, expected, "") { return engine::Distance(arg, expected) <= 1e-3f; }

/// An empty runtime. Any logged error that the test has not taken fails it.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(engine::Settings settings = {}) : host(std::move(settings)) {}
    ~EngineTest() override { EXPECT_THAT(host.TakeErrors(), testing::IsEmpty()); }

    TestHost host;
};

}  // namespace tests
