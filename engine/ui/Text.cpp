/*
 * Finds the size a text is laid out at by testing whole sizes against a box with TextGenerator.
 * LaidOut feeds the element's own rectangle into FitIn.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/math/Rect.h"
#include "engine/render/Font.h"
#include "engine/render/TextGenerator.h"

namespace engine {

// Sizes are scaled to pixels only for the test; the returned size stays unscaled. Size 15 at scale
// 1.5 is tested at 23 pixels.
Text::Fit Text::FitIn(Font& font, float width, float height, float scale) const {
    auto pixels = [scale](int size) { return static_cast<int>(std::lround(static_cast<double>(size) * scale)); };
    auto fitsAt = [&](int size) {
        return TextGenerator::Fits(font, _text, width, height, TextGenerator::Anchored(_alignment, pixels(size)));
    };
    if (!_bestFit) return Fit{_fontSize, fitsAt(_fontSize)};
    const int low = std::max(_minSize, 1);
    // A minimum of 20 with a maximum of 5 tests only 20.
    const int high = std::max(_maxSize, low);
    // Largest first: the first size that fits is the one.
    for (int size = high; size > low; --size)
        if (fitsAt(size)) return Fit{size, true};
    return Fit{low, fitsAt(low)};
}

Text::Fit Text::LaidOut() const {
    std::shared_ptr<Font> font = Font::Default();
    const RectTransform* rect = rectTransform();
    if (!font || rect == nullptr) return Fit{_bestFit ? std::max(_minSize, 1) : _fontSize, false};
    const Rect r = rect->rect();
    return FitIn(*font, r.width, r.height, 1.0f);
}

}  // namespace engine
