/*
 * Makes the pictures the barcode tests read, and reads them. A test starts from a plain, noisy or
 * coded frame, may pass it through the functions that turn, blur, add noise or flatten contrast,
 * and hands the result to Read. Each of these returns a new picture and leaves its input as it
 * was, so they can be chained in any order. Pixels are four bytes with alpha last, and the
 * spoiling steps change only the three colours. Random values come from a seed, so the same call
 * gives the same picture.
 */
#include "tests/engine/barcode/BarcodeFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/barcode/BarcodeWriter.h"
#include "engine/barcode/LuminanceImage.h"

namespace barcodetest {
namespace {

// Does not check its range, so callers keep x and y inside the picture. At a width of 300, pixel
// (2, 1) starts at byte (300 + 2) * 4 = 1208.
uint8_t* At(Texture2D& picture, int x, int y) {
    return picture.GetRawTextureData().data() + (static_cast<std::size_t>(y) * picture.width() + x) * 4;
}
const uint8_t* At(const Texture2D& picture, int x, int y) {
    return picture.GetRawTextureData().data() + (static_cast<std::size_t>(y) * picture.width() + x) * 4;
}

// Rounds before it limits, so 254.6 gives 255 and -3 gives 0 instead of wrapping round to 253.
uint8_t Clamp(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// Moves the caller's seed on, wrapping at 32 bits. The low bits of such a sequence repeat after
// few steps, so callers shift down and use the high ones.
uint32_t Next(uint32_t& seed) { return seed = seed * 1664525u + 1013904223u; }

}  // namespace

Texture2D Frame(int grey, int width, int height) {
    Texture2D frame(width, height);
    frame.Fill(engine::Color32(grey, grey, grey, 255));
    return frame;
}

// The box is centred in the frame. If the drawing fails the test is marked as failed, but the
// frame still comes back without a complete code.
Texture2D FrameWithCode(BarcodeFormat format, const std::string& text, int boxWidth, int boxHeight) {
    Texture2D frame = Frame();
    std::string error;
    EXPECT_TRUE(engine::BarcodeWriter::Draw(frame, format, text, (kFrameWidth - boxWidth) / 2,
                                            (kFrameHeight - boxHeight) / 2, boxWidth, boxHeight, error))
        << error;
    return frame;
}

// Draws EAN-13 bars module by module without BarcodeWriter and without looking at the check digit,
// so a code with a wrong one can be made too. `digits` has to hold 13 decimal digits, since each
// one indexes a table unchecked.
Texture2D FrameWithEanDigits(const std::string& digits, int module) {
    static const char* const kLeftOdd[] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                           "0110001", "0101111", "0111011", "0110111", "0001011"};
    static const char* const kParity[] = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                          "LGGLLG", "LGGGLG", "LGLGLG", "LGLGGL", "LGGLGL"};
    std::string bars = "101";
    // The first digit has no bars of its own; it only chooses which of the six left digits use the
    // L or the G pattern. A 5 gives LGGLLG.
    const char* parity = kParity[digits[0] - '0'];
    for (int i = 1; i <= 12; ++i) {
        std::string odd = kLeftOdd[digits[i] - '0'];
        std::string right = odd;
        // The right-hand pattern is the L one inverted, and G is that one reversed: for 0, 0001101
        // becomes 1110010 and then 0100111.
        for (char& c : right) c = c == '0' ? '1' : '0';
        if (i <= 6) bars += parity[i - 1] == 'L' ? odd : std::string(right.rbegin(), right.rend());
        else bars += right;
        if (i == 6) bars += "01010";
    }
    bars += "101";
    Texture2D frame = Frame();
    // The bars are 3 + 42 + 5 + 42 + 3 = 95 modules wide, so 95 * module has to fit in the frame
    // width or `left` turns negative.
    const int left = (kFrameWidth - static_cast<int>(bars.size()) * module) / 2;
    for (int y = kFrameHeight / 2 - 100; y < kFrameHeight / 2 + 100; ++y)
        for (int x = 0; x < static_cast<int>(bars.size()) * module; ++x)
            if (bars[x / module] == '1') {
                uint8_t* p = At(frame, left + x, y);
                p[0] = p[1] = p[2] = 0;
            }
    return frame;
}

// Goes through the output pixels and looks up where each came from, which leaves no holes as
// moving the input pixels would. Each value is blended from the four pixels around that spot.
Texture2D Turned(const Texture2D& picture, float degrees, int fill) {
    const int w = picture.width(), h = picture.height();
    Texture2D out = Frame(fill, w, h);
    const float c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
    const float cx = (w - 1) / 2.0f, cy = (h - 1) / 2.0f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The source of each output pixel: turned back by the angle.
            const float sx = c * (x - cx) + s * (y - cy) + cx, sy = -s * (x - cx) + c * (y - cy) + cy;
            const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
            // The blend also needs the next column and row, so a spot without them keeps the fill
            // colour, even in the last column and row of a turn by 0 degrees.
            if (x0 < 0 || y0 < 0 || x0 + 1 >= w || y0 + 1 >= h) continue;
            const float fx = sx - x0, fy = sy - y0;
            uint8_t* o = At(out, x, y);
            for (int ch = 0; ch < 3; ++ch) {
                const float top = At(picture, x0, y0)[ch] * (1 - fx) + At(picture, x0 + 1, y0)[ch] * fx;
                const float bottom = At(picture, x0, y0 + 1)[ch] * (1 - fx) + At(picture, x0 + 1, y0 + 1)[ch] * fx;
                o[ch] = Clamp(top * (1 - fy) + bottom * fy);
            }
        }
    return out;
}

// Each pixel becomes the mean of a square of 2 * radius + 1 a side, 9 pixels for radius 1. It
// reads from `picture` and writes to `out`, so blurred values do not feed into their neighbours.
Texture2D Blurred(const Texture2D& picture, int radius) {
    const int w = picture.width(), h = picture.height();
    Texture2D out = picture;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sum[3] = {0, 0, 0}, count = 0;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx) {
                    // Past the border the edge pixel is counted again, so the edges do not darken
                    // and `count` is the same everywhere.
                    const int sx = std::clamp(x + dx, 0, w - 1), sy = std::clamp(y + dy, 0, h - 1);
                    for (int ch = 0; ch < 3; ++ch) sum[ch] += At(picture, sx, sy)[ch];
                    ++count;
                }
            for (int ch = 0; ch < 3; ++ch) At(out, x, y)[ch] = static_cast<uint8_t>(sum[ch] / count);
        }
    return out;
}

Texture2D Noisy(const Texture2D& picture, int amplitude, uint32_t seed) {
    Texture2D out = picture;
    std::vector<uint8_t>& data = out.GetRawTextureData();
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (i % 4 == 3) continue;
        // The remainder lies in 0 to 2 * amplitude, so amplitude 10 gives shifts from -10 to 10.
        // Each colour channel draws its own, so grey pixels pick up a tint.
        const int shift = static_cast<int>(Next(seed) >> 16) % (2 * amplitude + 1) - amplitude;
        data[i] = Clamp(static_cast<float>(data[i] + shift));
    }
    return out;
}

Texture2D LowContrast(const Texture2D& picture, int low, int high) {
    Texture2D out = picture;
    std::vector<uint8_t>& data = out.GetRawTextureData();
    for (std::size_t i = 0; i < data.size(); ++i)
        if (i % 4 != 3) data[i] = static_cast<uint8_t>(low + data[i] * (high - low) / 255);
    return out;
}

Texture2D NoiseFrame(uint32_t seed) {
    Texture2D frame = Frame();
    std::vector<uint8_t>& data = frame.GetRawTextureData();
    for (std::size_t i = 0; i < data.size(); ++i)
        if (i % 4 != 3) data[i] = static_cast<uint8_t>(Next(seed) >> 24);
    return frame;
}

BarcodeReader ScannerReader() {
    BarcodeReader reader;
    reader.SetFormats(engine::OneDimensionalBarcodeFormats());
    return reader;
}

// A picture without a code gives nullopt with an empty error, so a test can expect nothing to be
// found. An error text from either step fails the test.
std::optional<BarcodeResult> Read(const Texture2D& picture, const BarcodeReader& reader) {
    std::string error;
    auto image =
        engine::LuminanceImage::FromRgba(picture.GetRawTextureData(), picture.width(), picture.height(), error);
    EXPECT_TRUE(image) << error;
    if (!image) return std::nullopt;
    auto result = reader.Decode(*image, &error);
    EXPECT_EQ(error, "");
    return result;
}

}  // namespace barcodetest
