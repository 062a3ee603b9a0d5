// Barcode frames: arbitrary bytes as the pixels of a camera frame. The first byte gives the
// width (1 to 256 pixels), the second the mode (bit 0: try harder; bit 1: four bytes per pixel
// as RGBA, else one grey byte per pixel); the rest are the pixels, bottom row first, as many
// whole rows as there are. The reader gives the same answer twice and never an empty code.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/barcode/BarcodeReader.h"
#include "engine/barcode/LuminanceImage.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "barcode frame: %s\n", what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const int width = 1 + data[0];
    const bool tryHarder = (data[1] & 1) != 0;
    const bool rgbaPixels = (data[1] & 2) != 0;
    const std::span<const uint8_t> pixels(data + 2, size - 2);
    const size_t bytesPerPixel = rgbaPixels ? 4 : 1;
    const int height = static_cast<int>(pixels.size() / bytesPerPixel / static_cast<size_t>(width));
    if (height < 1) return 0;

    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
        for (size_t c = 0; c < 4; ++c)
            rgba[i * 4 + c] = rgbaPixels ? pixels[i * 4 + c] : (c == 3 ? 255 : pixels[i]);
    }
    std::string error;
    if (engine::LuminanceImage::FromRgba(std::span<const uint8_t>(rgba).first(rgba.size() - 1), width, height, error) ||
        error.empty())
        Fail("a picture of the wrong length was taken");
    std::optional<engine::LuminanceImage> image = engine::LuminanceImage::FromRgba(rgba, width, height, error);
    if (!image || image->width() != width || image->height() != height) Fail("the picture was refused: " + error);

    engine::BarcodeReader reader;
    reader.SetTryHarder(tryHarder);
    std::string why;
    const std::optional<engine::BarcodeResult> first = reader.Decode(*image, &why);
    const std::optional<engine::BarcodeResult> second = reader.Decode(*image);
    if (first.has_value() != second.has_value() || (first && (first->text != second->text || first->format != second->format)))
        Fail("two reads of one picture differ");
    if (first && first->text.empty()) Fail("a code with no text");
    return 0;
}
