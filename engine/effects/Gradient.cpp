/*
 * Clamps and sorts the keys when they are set, then evaluates colour and alpha as two separate
 * channels through one sampler. Sample relies on that order and on a list that is not empty, which
 * Evaluate checks before each call.
 */
#include "engine/effects/Gradient.h"

#include <algorithm>

namespace engine {
namespace {

template <class Key>
void Sort(std::vector<Key>& keys) {
    for (auto& k : keys) k.time = std::clamp(k.time, 0.0f, 1.0f);
    // The sort is stable, so keys with equal times keep the order given, also when clamping made
    // them equal: 1.5 and 1.2 both become 1.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// One channel set at t: `value(key)` reads a key, `lerp(a, b, s)` blends two values.
template <class Key, class Value, class Lerp>
auto Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value value, Lerp lerp) {
    size_t n = keys.size();
    size_t hi = 0;  // first key at or after t
    while (hi < n && keys[hi].time < t) ++hi;
    // No key lies at or after t, so the last value holds.
    if (hi == n) return value(keys[n - 1]);
    // In Fixed mode, keys at 0.5 and 1 give the first value up to and including 0.5 and the second
    // after it.
    if (hi == 0 || mode == GradientMode::Fixed) return value(keys[hi]);
    const Key& a = keys[hi - 1];
    const Key& b = keys[hi];
    // Here t lies after a and no later than b: keys at 0.2 and 0.6 with t 0.3 give s = 0.25.
    float s = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1.0f;
    return lerp(value(a), value(b), s);
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, GradientMode mode)
    : mode(mode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

Gradient Gradient::TwoColors(const Color& start, const Color& end) {
    return Gradient({{start, 0.0f}, {end, 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
    Sort(_colorKeys);
    Sort(_alphaKeys);
}

// With a single key, front and back are the same one, so setting either end recolours the whole
// gradient.
void Gradient::SetEnd(const Color& color, bool first) {
    if (_colorKeys.empty()) _colorKeys = {{Color::White(), 0.0f}, {Color::White(), 1.0f}};
    if (_alphaKeys.empty()) _alphaKeys = {{1.0f, 0.0f}, {1.0f, 1.0f}};
    (first ? _colorKeys.front() : _colorKeys.back()).color = color;
    (first ? _alphaKeys.front() : _alphaKeys.back()).alpha = color.a;
}

Color Gradient::Evaluate(float time) const {
    Color out = Color::White();
    if (!_colorKeys.empty())
        out = Sample(
            _colorKeys, time, mode, [](const GradientColorKey& k) { return k.color; },
            [](const Color& a, const Color& b, float s) { return Color::LerpUnclamped(a, b, s); });
    // The alpha blended from the colour keys is dropped here; only alpha keys can change it from
    // 1.
    out.a = 1.0f;
    if (!_alphaKeys.empty())
        out.a = Sample(
            _alphaKeys, time, mode, [](const GradientAlphaKey& k) { return k.alpha; },
            [](float a, float b, float s) { return a + (b - a) * s; });
    return out;
}

}  // namespace engine
