#pragma once
// A Bezier curve of any number (up to 33) of two-dimensional control points, through Bernstein
// polynomials.

#include <array>
#include <span>

class BezierCurve {
public:
    // 0! to 32!.
    std::array<double, 33> FactorialLookup{};

    BezierCurve();

    // n! for 0 <= n <= 32; otherwise logs "n is less than 0" or "n is greater than 32" as an
    // error and gives 0.
    double factorial(int n) const;
    // n! / (i! (n - i)!); 0 when a factorial is out of range.
    double Ni(int n, int i) const;
    // Ni(n, i) t^i (1 - t)^(n - i), with 0^0 taken as 1.
    double Bernstein(int n, int i, double t) const;
    // Writes `count` points of the curve of the control points b (x, y pairs) into p (x, y
    // pairs, room for 2 x count values), for t from 0 to 1 in even steps.
    void Bezier2D(std::span<const double> b, int count, std::span<double> p) const;
};
