/*
 * Holds the constructors, each of which picks the mode that matches its arguments, and Evaluate,
 * which reads only the fields that mode uses.
 */
#include "engine/effects/MinMaxGradient.h"

namespace engine {

// Fills both ends, so a later switch of mode to TwoColors still gives this colour for any lerp.
MinMaxGradient::MinMaxGradient(const Color& color) : colorMin(color), colorMax(color) {}

MinMaxGradient::MinMaxGradient(const Color& min, const Color& max)
    : mode(MinMaxGradientMode::TwoColors), colorMin(min), colorMax(max) {}

MinMaxGradient::MinMaxGradient(Gradient gradient) : mode(MinMaxGradientMode::Gradient), gradientMax(std::move(gradient)) {}

MinMaxGradient::MinMaxGradient(Gradient min, Gradient max)
    : mode(MinMaxGradientMode::TwoGradients), gradientMin(std::move(min)), gradientMax(std::move(max)) {}

Color MinMaxGradient::Evaluate(float time, float lerp) const {
    switch (mode) {
        case MinMaxGradientMode::Color:
            return colorMax;
        case MinMaxGradientMode::TwoColors:
            return Color::LerpUnclamped(colorMin, colorMax, lerp);
        case MinMaxGradientMode::Gradient:
            return gradientMax.Evaluate(time);
        case MinMaxGradientMode::TwoGradients:
            return Color::LerpUnclamped(gradientMin.Evaluate(time), gradientMax.Evaluate(time), lerp);
    }
    // Reached only when mode holds a value outside the enum.
    return colorMax;
}

}  // namespace engine
