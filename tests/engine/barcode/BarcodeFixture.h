#pragma once
// Pictures for the barcode tests: codes drawn with BarcodeWriter into camera-sized frames and
// spoiled the way a camera spoils them.

#include <optional>
#include <string>

#include "engine/barcode/BarcodeReader.h"
#include "engine/render/Texture2D.h"

namespace barcodetest {

using engine::BarcodeFormat;
using engine::BarcodeReader;
using engine::BarcodeResult;
using engine::Texture2D;

constexpr int kFrameWidth = 1280;
constexpr int kFrameHeight = 720;

// A frame of one grey.
Texture2D Frame(int grey = 255, int width = kFrameWidth, int height = kFrameHeight);
// The frame with the code drawn in a box of that size at its centre (fails the test when the
// writer refuses).
Texture2D FrameWithCode(BarcodeFormat format, const std::string& text, int boxWidth, int boxHeight);
// An EAN-13 or UPC-A painted from its digits as they stand, check digit unchecked, with a
// quiet zone, `module` pixels per module, centred in the frame.
Texture2D FrameWithEanDigits(const std::string& digits, int module);

// Spoilers. Turned about the centre (counter-clockwise, bilinear, `fill` grey outside).
Texture2D Turned(const Texture2D& picture, float degrees, int fill = 255);
// Box blur of the given radius.
Texture2D Blurred(const Texture2D& picture, int radius);
// Every channel moved by a uniform amount in -amplitude..amplitude, from a fixed seed.
Texture2D Noisy(const Texture2D& picture, int amplitude, uint32_t seed = 7);
// Greys squeezed into low..high.
Texture2D LowContrast(const Texture2D& picture, int low, int high);
// Uniform noise over the whole frame.
Texture2D NoiseFrame(uint32_t seed = 11);

// The scanner's reader: every one-dimensional format, no extra effort.
BarcodeReader ScannerReader();
// Builds the luminance image and decodes it; any error text fails the test.
std::optional<BarcodeResult> Read(const Texture2D& picture, const BarcodeReader& reader = ScannerReader());

}  // namespace barcodetest
