/*
 * Turns colour pixels into an upright grey picture. Both factories take the same path: CheckSize
 * compares the span with the stated size, and only an empty error text lets the private
 * constructor allocate and the copy loop run. The loops walk raw pointers without checks of their
 * own, so they depend on that first step.
 */
#include "engine/barcode/LuminanceImage.h"

namespace engine {
namespace {

// Rounded fixed-point weights; the library turns RGB into grey the same way.
inline uint8_t Grey(unsigned r, unsigned g, unsigned b) {
    // The weights add up to 1024, so the shift by 10 divides by their sum and white stays white:
    // (1024 * 255 + 512) >> 10 is 255.
    return static_cast<uint8_t>((306 * r + 601 * g + 117 * b + 0x200) >> 10);
}

std::string SizeText(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

// "" when `count` items, `perPixel` of them a pixel, make a width x height picture, else why not.
std::string CheckSize(std::size_t count, unsigned perPixel, const char* unit, int width, int height) {
    if (width <= 0 || height <= 0) return "empty picture (" + SizeText(width, height) + ")";
    // Multiplied in 64 bits, where two int sides times 4 still fit; int arithmetic could overflow
    // and match a wrong count.
    uint64_t needed = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * perPixel;
    if (count != needed)
        return std::to_string(count) + " " + unit + " for a " + SizeText(width, height) + " picture, which needs " +
               std::to_string(needed);
    return "";
}

}  // namespace

LuminanceImage::LuminanceImage(int width, int height)
    : _width(width), _height(height), _data(static_cast<std::size_t>(width) * height) {}

std::optional<LuminanceImage> LuminanceImage::FromRgba(std::span<const uint8_t> rgba, int width, int height,
                                                       std::string& error) {
    error = CheckSize(rgba.size(), 4, "bytes", width, height);
    if (!error.empty()) return std::nullopt;
    LuminanceImage image(width, height);
    for (int y = 0; y < height; ++y) {
        // Turns the rows over: with height 3, y = 0, 1, 2 reads stored rows 2, 1, 0.
        const uint8_t* in = rgba.data() + static_cast<std::size_t>(height - 1 - y) * width * 4;
        uint8_t* out = image._data.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x, in += 4) out[x] = Grey(in[0], in[1], in[2]);
    }
    return image;
}

std::optional<LuminanceImage> LuminanceImage::FromPixels32(std::span<const Color32> pixels, int width, int height,
                                                           std::string& error) {
    error = CheckSize(pixels.size(), 1, "pixels", width, height);
    if (!error.empty()) return std::nullopt;
    LuminanceImage image(width, height);
    for (int y = 0; y < height; ++y) {
        const Color32* in = pixels.data() + static_cast<std::size_t>(height - 1 - y) * width;
        uint8_t* out = image._data.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) out[x] = Grey(in[x].r, in[x].g, in[x].b);
    }
    return image;
}

}  // namespace engine
