#pragma once
// MinMaxGradient: a particle colour given as one colour, a random colour between two, a
// gradient, or a random colour between two gradients. Gradients are read over 0..1 (a system's
// normalised time, or a particle's age over its lifetime); `lerp` in 0..1 picks where between
// the two colours or gradients a value lies.

#include "engine/effects/Gradient.h"
#include "engine/math/Color.h"

namespace engine {

enum class MinMaxGradientMode { Color, TwoColors, Gradient, TwoGradients };

class MinMaxGradient {
public:
    MinMaxGradient() = default;
    MinMaxGradient(const Color& color);  // implicit, as a plain colour reads
    MinMaxGradient(const Color& min, const Color& max);
    MinMaxGradient(Gradient gradient);
    MinMaxGradient(Gradient min, Gradient max);

    Color Evaluate(float time, float lerp = 0.5f) const;

    MinMaxGradientMode mode = MinMaxGradientMode::Color;
    // The colour of Color mode is colorMax.
    Color colorMin = Color::White();
    Color colorMax = Color::White();
    // The gradient of Gradient mode is gradientMax.
    Gradient gradientMin;
    Gradient gradientMax;

    const Color& color() const { return colorMax; }
    void SetColor(const Color& value) {
        mode = MinMaxGradientMode::Color;
        colorMin = colorMax = value;
    }
};

}  // namespace engine
