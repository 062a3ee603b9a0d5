/*
 * Encodes a text with ZXing at one pixel per module, then enlarges the symbol by a whole factor
 * and paints it into a box of the picture. Every check that can fail comes before the first pixel
 * is written, which is what leaves the picture unchanged on failure.
 */
#include "engine/barcode/BarcodeWriter.h"

#define ZX_USE_UTF8
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <algorithm>
#include <exception>

#include "engine/barcode/LibraryFormat.h"

namespace engine {

bool BarcodeWriter::Draw(Texture2D& picture, BarcodeFormat format, const std::string& text, int x, int y,
                         int width, int height, std::string& error) {
    error.clear();
    // Subtracting the box size from the picture's, instead of adding it to x or y, cannot overflow
    // once the size is known to be positive.
    if (width <= 0 || height <= 0 || x < 0 || y < 0 || x > picture.width() - width ||
        y > picture.height() - height) {
        error = "the box " + std::to_string(width) + " x " + std::to_string(height) + " at (" + std::to_string(x) +
                ", " + std::to_string(y) + ") is not inside the " + std::to_string(picture.width()) + " x " +
                std::to_string(picture.height()) + " picture";
        return false;
    }
    // One pixel per module, no margin: the library's bare symbol.
    ZXing::BitMatrix modules;
    try {
        modules = ZXing::MultiFormatWriter(ToLibraryFormat(format)).setMargin(0).encode(text, 1, 1);
    } catch (const std::exception& e) {
        error = "cannot draw \"" + text + "\" as " + std::string(BarcodeFormatName(format)) + ": " + e.what();
        return false;
    }
    const bool linear = IsOneDimensional(format);
    const int quiet = linear ? kLinearQuietZone : kMatrixQuietZone;
    const int columns = modules.width() + 2 * quiet;
    const int rows = linear ? 1 : modules.height() + 2 * quiet;
    // An EAN-13 has 95 modules, 117 with its quiet zones, so a box 300 wide gives scale 2. The
    // bars then take 190 pixels with 55 left on each side.
    const int scale = linear ? width / columns : std::min(width / columns, height / rows);
    if (scale < 1 || modules.width() < 1 || modules.height() < 1) {
        error = "a " + std::to_string(width) + " x " + std::to_string(height) + " box is too small for " +
                std::string(BarcodeFormatName(format)) + " \"" + text + "\" (" + std::to_string(columns) + " x " +
                std::to_string(rows) + " modules with its quiet zone)";
        return false;
    }
    // Module (0, 0) is the symbol's top-left; the picture's rows run bottom first.
    const int left = x + (width - modules.width() * scale) / 2;
    // For a 21-module QR code in a 100 x 100 box the scale is 3 and the symbol 63 pixels high, so
    // its top row is y + 99 - 18 = y + 81.
    const int top = linear ? y + height - 1 : y + height - 1 - (height - modules.height() * scale) / 2;
    std::vector<uint8_t>& data = picture.GetRawTextureData();
    for (int py = y; py < y + height; ++py) {
        const int my = linear ? 0 : (top - py) / scale;
        // Just above the symbol the division in my truncates to 0, which would repeat the first
        // module row; py <= top rules that out. px >= left does the same for columns below.
        const bool rowInside = linear || (py <= top && my < modules.height());
        uint8_t* pixel = data.data() + (static_cast<std::size_t>(py) * picture.width() + x) * 4;
        for (int px = x; px < x + width; ++px, pixel += 4) {
            const int mx = (px - left) / scale;
            // The bounds are tested first, so get is called only for modules that exist.
            const bool black = rowInside && px >= left && mx < modules.width() && modules.get(mx, my);
            const uint8_t v = black ? 0 : 255;
            pixel[0] = pixel[1] = pixel[2] = v;
            // Written for white pixels too, so the quiet zone covers whatever the box held before.
            pixel[3] = 255;
        }
    }
    return true;
}

}  // namespace engine
