#pragma once
// A colour grid for the image filters and picture merges: one row-by-row buffer of W x H colours
// read as [x, y], x first (pixel (x, y) is entry y * W + x). Row y = 0 is the bottom row, as the
// engine's textures count them.

#include <memory>
#include <vector>

#include "core/util/IntVec2.h"
#include "engine/math/Color.h"

namespace engine {
class Texture2D;
}

class PixelArray {
public:
    // W x H clear colours (0, 0, 0, 0). A negative side counts as 0 (logged).
    explicit PixelArray(const IntVec2& size);
    // Takes the colours in buffer order: entry i is pixel (i mod W, i div W). A buffer moved in
    // is used as it is, with no copy. One of the wrong length logs an error: the extra colours
    // are dropped and the missing pixels stay clear.
    PixelArray(std::vector<engine::Color> colors, const IntVec2& size);
    // W x H of one colour.
    PixelArray(const IntVec2& size, const engine::Color& color);

    int W() const { return Dims.x; }
    int H() const { return Dims.y; }
    int Size() const { return Dims.x * Dims.y; }

    // Pixel (x, y), x first: `pixels[{x, y}]`. Unchecked, as a grid reads.
    engine::Color& operator[](const IntVec2& at) { return Pixels[Index(at.x, at.y)]; }
    const engine::Color& operator[](const IntVec2& at) const { return Pixels[Index(at.x, at.y)]; }

    // (index mod W, index div W); (0, 0) for an empty grid.
    IntVec2 IndexToPos(int index) const;
    // The colours in buffer order: rows from y = 0, each from x = 0.
    std::vector<engine::Color> GetAsArray() const { return Pixels; }

    // A new W x H texture of the pixels.
    std::shared_ptr<engine::Texture2D> CreateTexture() const;
    // Replaces the texture's pixels with the grid's; false (and no change) when there is no
    // texture or its size is not W x H.
    bool FillTexture(engine::Texture2D* texture) const;

    std::vector<engine::Color> Pixels;
    IntVec2 Dims;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(Dims.x) + static_cast<size_t>(x); }
};
