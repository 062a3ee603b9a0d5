// The cameras' picture scaling: arbitrary bytes as an image the cameras film, and the sizes a
// camera asks for. Bytes 0-1 give the image's width (1 to 5120), byte 2 the first size asked
// for, byte 3 the second; the rest are the image's RGBA pixels, as many whole rows as there are
// (at most 20000 pixels, so a wide or tall strip is scaled down to 4096 a side). Kept, the image
// is at most 4096 a side and keeps its shape; every picture has the size asked for (cut to
// 1..4096) and each of its channels lies within that channel's range in the image, as a blend
// of its pixels must.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/WebCamSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Texture2D.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "camera picture: %s\n", what.c_str());
    std::abort();
}

// A size from one byte: mostly small, with the edges of the allowed range among them.
int SizeOf(uint8_t b) {
    switch (b) {
        case 0: return 0;
        case 1: return -7;
        case 2: return 4096;
        case 3: return 5000;
        default: return b;
    }
}

void CheckPicture(const std::vector<uint8_t>& picture, int width, int height, const std::array<uint8_t, 4>& low,
                  const std::array<uint8_t, 4>& high, const char* what) {
    if (picture.size() != static_cast<size_t>(width) * height * 4) Fail(std::string(what) + ": the picture has the wrong size");
    for (size_t i = 0; i < picture.size(); ++i)
        if (picture[i] < low[i % 4] || picture[i] > high[i % 4]) Fail(std::string(what) + ": a channel outside the image's range");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    new engine::Engine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 8) return 0;
    const int width = 1 + (((data[0] << 8) | data[1]) % 5120);
    const size_t pixels = std::min<size_t>((size - 4) / 4, 20000);
    const int height = static_cast<int>(pixels / static_cast<size_t>(width));
    if (height < 1) return 0;
    const uint8_t* rgba = data + 4;

    auto image = engine::Texture2D::Create(width, height, "fuzz");
    std::vector<uint8_t> bytes(rgba, rgba + static_cast<size_t>(width) * height * 4);
    std::array<uint8_t, 4> low{255, 255, 255, 255}, high{0, 0, 0, 0};
    for (size_t i = 0; i < bytes.size(); ++i) {
        low[i % 4] = std::min(low[i % 4], bytes[i]);
        high[i % 4] = std::max(high[i % 4], bytes[i]);
    }
    image->LoadRawTextureData(bytes);

    // The scaling itself, at the first size.
    const int askedW = std::clamp(SizeOf(data[2]), 1, 256), askedH = std::clamp(SizeOf(data[3]), 1, 256);
    std::vector<uint8_t> covered;
    engine::WebCamSource::Cover(*image, askedW, askedH, covered);
    CheckPicture(covered, askedW, askedH, low, high, "cover");

    // The image as the cameras keep and film it.
    engine::WebCamSource::SetPicture(image.get());
    int keptW = 0, keptH = 0;
    std::shared_ptr<const std::vector<uint8_t>> kept = engine::WebCamSource::CurrentPicture(keptW, keptH);
    if (keptW < 1 || keptH < 1 || keptW > 4096 || keptH > 4096) Fail("the kept image is " + std::to_string(keptW) + " x " + std::to_string(keptH));
    if (width <= 4096 && height <= 4096) {
        if (keptW != width || keptH != height) Fail("an image the cameras can film was scaled");
    } else {
        const double scale = 4096.0 / std::max(width, height);
        if (std::max(keptW, keptH) != 4096 || std::abs(keptW - width * scale) > 1.0 || std::abs(keptH - height * scale) > 1.0)
            Fail("a large image lost its shape: " + std::to_string(keptW) + " x " + std::to_string(keptH));
    }
    CheckPicture(*kept, keptW, keptH, low, high, "kept");

    // The two sizes a camera may ask for; outside 1..4096 they are cut to it. Large sizes only
    // for small images, so a run stays quick.
    for (uint8_t b : {data[2], data[3]}) {
        int w = SizeOf(b), h = SizeOf(static_cast<uint8_t>(b ^ data[3]));
        if (pixels > 4096) {
            w = std::min(w, 256);
            h = std::min(h, 256);
        }
        if (static_cast<int64_t>(std::clamp(w, 1, 4096)) * std::clamp(h, 1, 4096) > (1 << 16)) h = 1;
        std::shared_ptr<const std::vector<uint8_t>> picture = engine::WebCamSource::Picture(w, h);
        if (!picture) Fail("no picture");
        CheckPicture(*picture, std::clamp(w, 1, 4096), std::clamp(h, 1, 4096), low, high, "picture");
        if (engine::WebCamSource::Picture(w, h) != picture) Fail("the same size gave a new picture");
    }
    engine::WebCamSource::Reset();
    return 0;
}
