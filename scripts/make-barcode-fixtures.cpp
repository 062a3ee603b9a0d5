// Draws the barcode fixtures of tests/fixtures/barcodes/ (scripts/make-barcode-fixtures.sh builds
// and runs it): for each product code a clean picture of its EAN-13 or UPC-A and a camera-like
// 1280 x 720 frame of it (off centre, turned a little, softened, duller and noisy, kept as JPEG),
// and a frame with no code. Repeatable: the noise comes from a fixed seed.
//
// Usage: make_barcode_fixtures OUTPUT_FOLDER

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/barcode/BarcodeWriter.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture2D.h"

namespace {

using engine::BarcodeFormat;
using engine::Texture2D;

struct Fixture {
    const char* name;  // file name without ".png"
    BarcodeFormat format;
    const char* text;  // empty: no code
};

// The shipped product codes (the starter pet's pack, a safari pack as EAN-13 and as UPC-A, the
// mystery pack, the capped tub), a valid EAN-13 that no product lists, and no code at all.
const Fixture kFixtures[] = {
    {"ean13-5060120100016", BarcodeFormat::EAN13, "5060120100016"},
    {"ean13-5060120200013", BarcodeFormat::EAN13, "5060120200013"},
    {"upca-084512200042", BarcodeFormat::UPCA, "084512200042"},
    {"ean13-5060120300096", BarcodeFormat::EAN13, "5060120300096"},
    {"upca-084512400107", BarcodeFormat::UPCA, "084512400107"},
    {"ean13-4006381333931", BarcodeFormat::EAN13, "4006381333931"},
    {"no-code", BarcodeFormat::EAN13, ""},
};

constexpr int kCleanWidth = 640, kCleanHeight = 320;
constexpr int kFrameWidth = 1280, kFrameHeight = 720;

uint8_t* At(Texture2D& picture, int x, int y) {
    return picture.GetRawTextureData().data() + (static_cast<std::size_t>(y) * picture.width() + x) * 4;
}
const uint8_t* At(const Texture2D& picture, int x, int y) {
    return picture.GetRawTextureData().data() + (static_cast<std::size_t>(y) * picture.width() + x) * 4;
}
uint8_t Clamp(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }
uint32_t Next(uint32_t& seed) { return seed = seed * 1664525u + 1013904223u; }

Texture2D Plain(int width, int height, int grey) {
    Texture2D picture(width, height);
    picture.Fill(engine::Color32(grey, grey, grey, 255));
    return picture;
}

bool DrawCode(Texture2D& picture, const Fixture& fixture, int x, int y, int width, int height) {
    if (fixture.text[0] == '\0') return true;
    std::string error;
    if (engine::BarcodeWriter::Draw(picture, fixture.format, fixture.text, x, y, width, height, error)) return true;
    std::fprintf(stderr, "make_barcode_fixtures: %s: %s\n", fixture.name, error.c_str());
    return false;
}

// A package seen by a camera: a warm card lit from one side, the code's white label off centre.
Texture2D Scene(const Fixture& fixture, bool& ok) {
    Texture2D frame(kFrameWidth, kFrameHeight);
    for (int y = 0; y < kFrameHeight; ++y)
        for (int x = 0; x < kFrameWidth; ++x) {
            const float light = 0.75f + 0.25f * static_cast<float>(x) / kFrameWidth;
            uint8_t* p = At(frame, x, y);
            p[0] = Clamp(210 * light);
            p[1] = Clamp(150 * light);
            p[2] = Clamp(90 * light);
            p[3] = 255;
        }
    const int labelX = 470, labelY = 250, labelW = 600, labelH = 300;
    for (int y = labelY; y < labelY + labelH; ++y)
        for (int x = labelX; x < labelX + labelW; ++x) {
            uint8_t* p = At(frame, x, y);
            p[0] = p[1] = p[2] = 245;
        }
    ok = DrawCode(frame, fixture, labelX + 8, labelY + 20, labelW - 16, labelH - 40);
    return frame;
}

// Turned about the centre (counter-clockwise, bilinear); outside, the nearest edge pixel.
Texture2D Turned(const Texture2D& picture, float degrees) {
    const int w = picture.width(), h = picture.height();
    Texture2D out(w, h);
    const float c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
    const float cx = (w - 1) / 2.0f, cy = (h - 1) / 2.0f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float sx = std::clamp(c * (x - cx) + s * (y - cy) + cx, 0.0f, w - 1.001f);
            const float sy = std::clamp(-s * (x - cx) + c * (y - cy) + cy, 0.0f, h - 1.001f);
            const int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
            const float fx = sx - x0, fy = sy - y0;
            uint8_t* o = At(out, x, y);
            for (int ch = 0; ch < 3; ++ch) {
                const float top = At(picture, x0, y0)[ch] * (1 - fx) + At(picture, x0 + 1, y0)[ch] * fx;
                const float bottom = At(picture, x0, y0 + 1)[ch] * (1 - fx) + At(picture, x0 + 1, y0 + 1)[ch] * fx;
                o[ch] = Clamp(top * (1 - fy) + bottom * fy);
            }
            o[3] = 255;
        }
    return out;
}

// Box blur of radius 1, greys squeezed into 25..230 and noise of +-8 on every channel.
Texture2D Camera(const Texture2D& picture, uint32_t seed) {
    const int w = picture.width(), h = picture.height();
    Texture2D out = picture;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                int sum = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        sum += At(picture, std::clamp(x + dx, 0, w - 1), std::clamp(y + dy, 0, h - 1))[ch];
                const float dull = 25.0f + (sum / 9.0f) * (205.0f / 255.0f);
                const int noise = static_cast<int>(Next(seed) >> 16) % 17 - 8;
                At(out, x, y)[ch] = Clamp(dull + noise);
            }
    return out;
}

// PNG for the clean pictures, JPEG (quality 85) for the camera frames, as a camera would keep them.
bool Write(const std::string& folder, const std::string& name, const Texture2D& picture, bool jpeg) {
    const std::string path = engine::Files::Combine(folder, name + (jpeg ? ".jpg" : ".png"));
    if (engine::Files::WriteAllBytes(path, jpeg ? picture.EncodeToJPG(85) : picture.EncodeToPNG())) {
        std::printf("%s\n", path.c_str());
        return true;
    }
    std::fprintf(stderr, "make_barcode_fixtures: could not write %s\n", path.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_barcode_fixtures OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = true;
    uint32_t seed = 20261229;
    for (const Fixture& fixture : kFixtures) {
        Texture2D clean = Plain(kCleanWidth, kCleanHeight, 255);
        ok = DrawCode(clean, fixture, 0, 20, kCleanWidth, kCleanHeight - 40) && ok;
        ok = Write(folder, fixture.name, clean, false) && ok;
        bool drawn = true;
        const Texture2D frame = Camera(Turned(Scene(fixture, drawn), 4.0f), Next(seed));
        ok = drawn && Write(folder, std::string(fixture.name) + "-camera", frame, true) && ok;
    }
    return ok ? 0 : 1;
}
