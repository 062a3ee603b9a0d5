#pragma once
// Gradient: a colour over 0..1 given by colour keys and, separately, alpha keys. Blend
// interpolates linearly between neighbouring keys; Fixed gives the value of the first key at or
// after the time (each key covers the span up to its own time). Outside the keys the end values
// hold. With no colour keys the colour is white, with
// no alpha keys the alpha is 1. Keys are kept sorted by time (times clamped to 0..1).

#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
    Color color = Color::White();  // its alpha is ignored
    float time = 0.0f;

    GradientColorKey() = default;
    GradientColorKey(const Color& color, float time) : color(color), time(time) {}
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;

    GradientAlphaKey() = default;
    GradientAlphaKey(float alpha, float time) : alpha(alpha), time(time) {}
};

enum class GradientMode { Blend, Fixed };

class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);
    // From one colour to another over 0..1, alpha included.
    static Gradient TwoColors(const Color& start, const Color& end);

    Color Evaluate(float time) const;

    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return _alphaKeys; }
    // The first (or last) colour key and alpha key take `color`; white keys at 0 and 1 are made
    // first when there are none.
    void SetFirstColor(const Color& color) { SetEnd(color, true); }
    void SetLastColor(const Color& color) { SetEnd(color, false); }

    GradientMode mode = GradientMode::Blend;

private:
    void SetEnd(const Color& color, bool first);

    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
};

}  // namespace engine
