#pragma once
// Draws barcodes into RGBA pictures with ZXing-C++'s writer, for tests and fixtures: black
// modules on white, a whole number of pixels per module, centred in a box that also holds the
// code's quiet zone (11 modules on each side of a one-dimensional code, 4 around a
// two-dimensional one). Bars of a one-dimensional code run the box's full height.

#include <string>

#include "engine/barcode/BarcodeFormat.h"
#include "engine/render/Texture2D.h"

namespace engine {

class BarcodeWriter {
public:
    static constexpr int kLinearQuietZone = 11;
    static constexpr int kMatrixQuietZone = 4;

    // Draws `text` as a `format` code into the box whose bottom-left pixel is (x, y) (rows
    // counted from the bottom, as the texture keeps them); pixels outside the box are left as they
    // are. False, with the reason in `error` and the picture unchanged, when the writer cannot
    // draw that text in that format (the RSS kinds, MaxiCode and Micro QR it cannot draw at all),
    // the box does not lie inside the picture, or it is too small for one pixel per module.
    static bool Draw(Texture2D& picture, BarcodeFormat format, const std::string& text, int x, int y, int width,
                     int height, std::string& error);
};

}  // namespace engine
