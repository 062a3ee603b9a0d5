// Bezier paths and curves: samples that reach each curve's end without repeating its start,
// factorials out of range, and the Bernstein edge values.

#include <cmath>
#include <vector>

#include "core/paths/BezierCurve.h"
#include "core/paths/BezierPath.h"
#include "engine/core/Log.h"

namespace bezierpathtest {

using engine::Vector3;

// The first point goes in once, then each curve adds PointCount divided by the number of curves,
// without its own start. One curve with 10 steps gives 1 + 10 = 11 samples, and two curves with 10
// / 2 = 5 steps each give 1 + 5 + 5 = 11. A budget of 1 for two curves leaves 0 steps, so only the
// first point remains.
TEST(BezierPathTest, EachCurveAddsItsSamplesAfterTheListsFirstPoint) {
    struct Case {
        const char* what;
        std::vector<Vector3> points;
        int pointCount;
        size_t samples;
    };
    const std::vector<Vector3> one = {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}};
    const std::vector<Vector3> two = {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}, {5, -2, 0}, {7, -2, 0}, {8, 0, 0}};
    const Case cases[] = {
        {"one curve, 10 steps", one, 10, 11},
        {"two curves, 5 steps each", two, 10, 11},
        {"budget below the curve count", two, 1, 1},
    };
    for (const Case& c : cases) {
        BezierPath path;
        path.PointCount = c.pointCount;
        path.CreateCurve(c.points);
        ASSERT_EQ(path.PathPoints.size(), c.samples) << c.what;
        EXPECT_EQ(path.PathPoints.front(), c.points.front()) << c.what;
        // With a single sample there is no second point to compare, and the path stops at its
        // start.
        if (c.samples > 1) {
            EXPECT_NE(path.PathPoints[1], path.PathPoints[0]) << c.what << ": the start is not repeated";
            const Vector3 end = path.PathPoints.back();
            EXPECT_NEAR(end.x, c.points.back().x, 1e-5f) << c.what << ": the path reaches its end";
            EXPECT_NEAR(end.y, c.points.back().y, 1e-5f) << c.what;
        }
    }
    // The shared point of two curves is on the path once.
    BezierPath path;
    path.PointCount = 10;
    path.CreateCurve(two);
    // Index 0 is the start and 1 to 5 are the first curve, so index 5 is the joint; a repeated
    // joint would push later samples along by one.
    EXPECT_EQ(path.PathPoints[5], Vector3(4, 0, 0));
    // At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8: x = 0.375 + 1.125 + 0.5 = 2 and y = 0.75 +
    // 0.75 = 1.5, all exact in a float.
    EXPECT_EQ(BezierPath::CalculateBezierPath(one[0], one[1], one[2], one[3], 0.5f), Vector3(2, 1.5f, 0));
}

TEST(BezierPathTest, TooFewPointsAddNothing) {
    engine::LogCapture log;
    BezierPath path;
    path.PointCount = 10;
    path.CreateCurve({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    EXPECT_TRUE(path.PathPoints.empty());
    EXPECT_EQ(log.Count("BezierPath requires 4 points!"), 1);
}

TEST(BezierCurveTest, FactorialsOutOfRangeLogTheirMessageAndGiveZero) {
    engine::LogCapture log;
    const BezierCurve curve;
    EXPECT_EQ(curve.factorial(0), 1.0);
    EXPECT_EQ(curve.factorial(5), 120.0);
    // A double near 32! has steps of about 3.7e19, so the tolerance allows a few rounding errors
    // and no more.
    EXPECT_NEAR(curve.factorial(32), 2.631308369336935e35, 1e21);
    EXPECT_EQ(curve.factorial(-1), 0.0);
    EXPECT_EQ(curve.factorial(33), 0.0);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "n is less than 0");
    EXPECT_EQ(log.Lines()[1].text, "n is greater than 32");
    EXPECT_EQ(log.Lines()[1].level, engine::LogLevel::Error);
    EXPECT_EQ(curve.Ni(4, 2), 6.0);
    // 40! and 38! are both out of range and come back as 0, so a plain quotient would be 0 / 0, a
    // NaN that equals nothing.
    EXPECT_EQ(curve.Ni(40, 2), 0.0) << "no division by an out-of-range factorial";
}

TEST(BezierCurveTest, BernsteinOfDegreeZeroIsOneAndTwoPointsAreTheEnds) {
    const BezierCurve curve;
    // At t = 0 and t = 1 this needs 0 to the power 0 to count as 1.
    for (double t : {0.0, 0.25, 0.5, 1.0}) EXPECT_EQ(curve.Bernstein(0, 0, t), 1.0) << t;
    EXPECT_EQ(curve.Bernstein(3, 3, 1.0), 1.0);
    EXPECT_EQ(curve.Bernstein(3, 0, 1.0), 0.0);

    // Points lie flat as x, y pairs: (0,0), (2,4), (4,0). The second argument of Bezier2D counts
    // points, so the output needs twice as many doubles.
    const std::vector<double> control = {0, 0, 2, 4, 4, 0};
    std::vector<double> out(4, -1.0);
    curve.Bezier2D(control, 2, out);
    EXPECT_EQ(out, (std::vector<double>{0, 0, 4, 0}));

    // Three points fall at t = 0, 0.5 and 1. The middle one is x = 0.5 * 2 + 0.25 * 4 = 2 and y =
    // 0.5 * 4 = 2.
    std::vector<double> three(6, -1.0);
    curve.Bezier2D(control, 3, three);
    EXPECT_NEAR(three[2], 2.0, 1e-12);
    EXPECT_NEAR(three[3], 2.0, 1e-12);

    engine::LogCapture log;
    // Two points need 4 doubles. With room for 3 the call logs one line and writes nothing, not
    // even the point that would fit.
    std::vector<double> small(3, -1.0);
    curve.Bezier2D(control, 2, small);
    EXPECT_EQ(small, (std::vector<double>(3, -1.0)));
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace bezierpathtest
