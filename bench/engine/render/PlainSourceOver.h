#pragma once
// The bare loop the renderer's inner spans stand against: straight source-over of 256-texel rows
// onto an opaque screen, row after row, until as many pixels as a frame wrote.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace benchrender {

inline void BlendRow(uint8_t* dst, const uint8_t* src, int n) {
    for (int i = 0; i < n; ++i) {
        const unsigned a = src[i * 4 + 3];
        for (int c = 0; c < 3; ++c)
            dst[i * 4 + c] = static_cast<uint8_t>((src[i * 4 + c] * a + dst[i * 4 + c] * (255 - a) + 127) / 255);
        dst[i * 4 + 3] = 255;
    }
}

// `texels`: 256 x 256 RGBA. Returns the pixels blended (`target`).
inline uint64_t BlendRowsOver(uint8_t* screen, int width, int height, const uint8_t* texels, uint64_t target) {
    uint64_t done = 0;
    int x = 0, y = 0, row = 0;
    while (done < target) {
        const int n = static_cast<int>(std::min<uint64_t>(256, target - done));
        BlendRow(screen + (static_cast<size_t>(y) * width + x) * 4, texels + static_cast<size_t>(row) * 256 * 4, n);
        done += static_cast<uint64_t>(n);
        row = (row + 1) & 255;
        x += 256;
        if (x + 256 > width) x = 0, y = (y + 1) % height;
    }
    return done;
}

// BlendRow with the renderer's own shortcuts: transparent texels are skipped, opaque ones
// stored, only the others blended.
inline void BlendRowSkipping(uint8_t* dst, const uint8_t* src, int n) {
    for (int i = 0; i < n; ++i) {
        const unsigned a = src[i * 4 + 3];
        if (a == 0) continue;
        if (a == 255) {
            std::memcpy(dst + i * 4, src + i * 4, 4);
            continue;
        }
        for (int c = 0; c < 3; ++c)
            dst[i * 4 + c] = static_cast<uint8_t>((src[i * 4 + c] * a + dst[i * 4 + c] * (255 - a) + 127) / 255);
        dst[i * 4 + 3] = 255;
    }
}

// The renderer's clear (the whole screen opaque black, counted as pixels written), then
// BlendRowSkipping rows as BlendRowsOver lays them out until `target` pixels are written.
inline uint64_t ClearThenBlendRowsOver(uint8_t* screen, int width, int height, const uint8_t* texels, uint64_t target) {
    const uint32_t black = 0xFF000000u;  // r, g, b, a from the low byte
    const size_t pixels = static_cast<size_t>(width) * height;
    for (size_t i = 0; i < pixels; ++i) std::memcpy(screen + i * 4, &black, 4);
    uint64_t done = std::min<uint64_t>(pixels, target);
    int x = 0, y = 0, row = 0;
    while (done < target) {
        const int n = static_cast<int>(std::min<uint64_t>(256, target - done));
        BlendRowSkipping(screen + (static_cast<size_t>(y) * width + x) * 4, texels + static_cast<size_t>(row) * 256 * 4, n);
        done += static_cast<uint64_t>(n);
        row = (row + 1) & 255;
        x += 256;
        if (x + 256 > width) x = 0, y = (y + 1) % height;
    }
    return done;
}

}  // namespace benchrender
