/*
 * Evaluates a Bezier curve as a weighted sum of its control points. The constructor fills the
 * factorial table, Ni combines its entries into a binomial coefficient, and Bernstein multiplies
 * that by the powers of t and 1 - t. Bezier2D adds up the weighted points for each sample.
 */
#include "core/paths/BezierCurve.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

BezierCurve::BezierCurve() {
    double f = 1.0;
    FactorialLookup[0] = 1.0;
    for (size_t n = 1; n < FactorialLookup.size(); ++n) {
        f *= static_cast<double>(n);
        FactorialLookup[n] = f;
    }
}

double BezierCurve::factorial(int n) const {
    if (n < 0) {
        engine::Log::Error("n is less than 0");
        return 0.0;
    }
    if (n > 32) {
        engine::Log::Error("n is greater than 32");
        return 0.0;
    }
    return FactorialLookup[static_cast<size_t>(n)];
}

double BezierCurve::Ni(int n, int i) const {
    const double below = factorial(i) * factorial(n - i);
    // For n = 3 and i = 1 this is 6 / (1 * 2) = 3.
    return below != 0.0 ? factorial(n) / below : 0.0;
}

double BezierCurve::Bernstein(int n, int i, double t) const {
    const double ti = (t == 0.0 && i == 0) ? 1.0 : std::pow(t, i);
    const double tni = (n == i && t == 1.0) ? 1.0 : std::pow(1.0 - t, n - i);
    return Ni(n, i) * ti * tni;
}

void BezierCurve::Bezier2D(std::span<const double> b, int count, std::span<double> p) const {
    if (count <= 0) return;
    if (p.size() < 2 * static_cast<size_t>(count)) {
        engine::Log::Error("[BezierCurve] Bezier2D needs room for " + std::to_string(2 * count) + " values, has " +
                           std::to_string(p.size()) + ".");
        return;
    }
    const int points = static_cast<int>(b.size() / 2);
    if (points > static_cast<int>(FactorialLookup.size())) {
        // 33 points need 32!, the last entry; with 34 the call is made only for its error line,
        // and p stays untouched.
        factorial(points - 1);  // logs why
        return;
    }
    // Both ends are sampled, so 5 samples have 4 gaps and t runs 0, 0.25, 0.5, 0.75, 1. A single
    // sample stays at t = 0 instead of dividing by zero.
    const double step = count > 1 ? 1.0 / static_cast<double>(count - 1) : 0.0;
    double t = 0.0;
    for (int i = 0; i < count; ++i) {
        // Repeated adding of step gathers rounding error; the snap puts the last sample exactly on
        // the last control point.
        if (1.0 - t < 5e-6) t = 1.0;
        double x = 0.0, y = 0.0;
        for (int k = 0; k < points; ++k) {
            const double basis = Bernstein(points - 1, k, t);
            x += basis * b[2 * static_cast<size_t>(k)];
            y += basis * b[2 * static_cast<size_t>(k) + 1];
        }
        p[2 * static_cast<size_t>(i)] = x;
        p[2 * static_cast<size_t>(i) + 1] = y;
        t += step;
    }
}
