/*
 * Averages colours, treating hue as an angle so that hues on either side of the wrap do not
 * average to the opposite colour.
 */
#include "care/salon/ColorCluster.h"

#include <cmath>
#include <numbers>

#include "engine/core/Log.h"

HSVColor ColorCluster::AverageColors() const {
    if (hsvColors.empty()) {
        engine::Log::Warning("An empty colour cluster has no average; it reads as black.");
        return HSVColor();
    }
    constexpr double kTurn = 2.0 * std::numbers::pi;
    double x = 0.0, y = 0.0;
    float s = 0.0f, v = 0.0f;
    for (const HSVColor& c : hsvColors) {
        // Hues 0.9 and 0.2 are 324 and 72 degrees; their vectors sum towards 18 degrees, hue 0.05,
        // where a plain mean gives 0.55.
        x += std::cos(c.H * kTurn);
        y += std::sin(c.H * kTurn);
        s += c.S;
        v += c.V;
    }
    const float n = static_cast<float>(hsvColors.size());
    float h = hsvColors.front().H;
    // Opposite hues cancel; a tiny sum is rounding noise.
    if (std::hypot(x, y) > 1e-6 * static_cast<double>(hsvColors.size())) {
        double turns = std::atan2(y, x) / kTurn;
        if (turns < 0.0) turns += 1.0;
        h = static_cast<float>(turns);
        // A tiny negative angle plus 1 can round to 1.0f, which is hue 0 again.
        if (h >= 1.0f) h = 0.0f;
    }
    return HSVColor(h, s / n, v / n);
}
