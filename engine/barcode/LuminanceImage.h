#pragma once
// An 8-bit grey picture for the barcode reader: width() x height() bytes, row 0 at the top.
// Built from RGBA pixels stored bottom row first, as textures and the camera keep them, so the
// rows are turned over on the way in. Grey is 0.299 R + 0.587 G + 0.114 B; alpha is ignored.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color32.h"

namespace engine {

class LuminanceImage {
public:
    // From width * height * 4 bytes (r, g, b, a), bottom row first. An empty picture (a side of 0
    // or less) or data of another length gives nothing, with the reason in `error`.
    static std::optional<LuminanceImage> FromRgba(std::span<const uint8_t> rgba, int width, int height,
                                                  std::string& error);
    // The same from width * height pixels, bottom row first (Texture2D::GetPixels32).
    static std::optional<LuminanceImage> FromPixels32(std::span<const Color32> pixels, int width, int height,
                                                      std::string& error);

    int width() const { return _width; }
    int height() const { return _height; }
    // Row y counted from the top: width() bytes.
    const uint8_t* Row(int y) const { return _data.data() + static_cast<std::size_t>(y) * _width; }
    // Every row, top first.
    const std::vector<uint8_t>& data() const { return _data; }

private:
    LuminanceImage(int width, int height);

    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _data;
};

}  // namespace engine
