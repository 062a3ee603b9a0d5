// PetBuilder::LoadTexture of a 1024 x 1024 PNG skin beside libpng decoding the same file's bytes
// (read the same way) into an RGBA buffer (target: within 1.2x).

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include <png.h>

#include "bench/pets/builder/PetBenchWorld.h"
#include "engine/render/Texture2D.h"

namespace {

// Edge length of the square skin in pixels; BM_LoadTexture also compares the decoded width with
// it, so the written file and the check stay in step.
constexpr int kSize = 1024;

// A painted-looking skin: soft gradients with strokes and a little grain.
std::vector<uint8_t> SkinPng() {
    auto tex = engine::Texture2D::Create(kSize, kSize, "Skin");
    std::vector<uint8_t>& px = tex->GetRawTextureData();
    uint32_t noise = 2024;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            noise = noise * 1664525u + 1013904223u;
            // The top three bits give 0 to 7, so the grain runs from -4 to 3.
            const int grain = static_cast<int>(noise >> 29) - 4;
            // A wavy band 40 pixels to each side of a sine whose centre moves between rows 212 and
            // 812, so it never leaves the image.
            const bool stroke = std::fabs(std::sin(x * 0.01f) * 300.0f + 512.0f - y) < 40.0f;
            uint8_t* p = px.data() + (static_cast<size_t>(y) * kSize + x) * 4;
            // The gradients stay inside a byte with the grain added: at x = 1023 red is 240 - 127
            // - 4 = 109 at the lowest, and at x = 0 it is 243 at the highest, so the cast never
            // wraps.
            p[0] = static_cast<uint8_t>(stroke ? 220 : 240 - x / 8 + grain);
            p[1] = static_cast<uint8_t>(stroke ? 60 : 220 - y / 10 + grain);
            p[2] = static_cast<uint8_t>(stroke ? 90 : 200 + grain);
            p[3] = 255;
        }
    }
    return tex->EncodeToPNG();
}

struct SkinBench {
    PetBenchWorld world;
    std::string path;
    SkinBench() {
        path = PetBuilder::GetPetTexturePath("terrier");
        engine::Files::WriteAllBytes(path, SkinPng());
    }
};

SkinBench& Bench() {
    // Made on the first call and shared by both benchmarks, so painting, encoding and writing the
    // skin happen once and outside the timed loops.
    static SkinBench* bench = new SkinBench();
    return *bench;
}

void BM_LoadTexture(benchmark::State& state) {
    SkinBench& b = Bench();
    if (!b.world.ready) {
        state.SkipWithError("the pet builder did not start");
        return;
    }
    for (auto _ : state) {
        auto texture = b.world.builder->LoadTexture("terrier");
        benchmark::DoNotOptimize(texture);
        if (texture->width() != kSize) state.SkipWithError("the skin did not decode");
    }
}
BENCHMARK(BM_LoadTexture)->Unit(benchmark::kMillisecond);

void BM_BareLibpng(benchmark::State& state) {
    SkinBench& b = Bench();
    std::vector<uint8_t> pixels;
    for (auto _ : state) {
        auto bytes = engine::Files::ReadAllBytes(b.path);
        png_image image{};
        // libpng's simplified API wants a zeroed struct with its version set before the read
        // begins.
        image.version = PNG_IMAGE_VERSION;
        if (!bytes || !png_image_begin_read_from_memory(&image, bytes->data(), bytes->size())) {
            state.SkipWithError("libpng could not read the skin");
            return;
        }
        // The format is chosen after the header is read and before PNG_IMAGE_SIZE, which depends
        // on it: 1024 x 1024 x 4 = 4194304 bytes. The buffer outlives the loop, so only the first
        // pass has to grow it.
        image.format = PNG_FORMAT_RGBA;
        pixels.resize(PNG_IMAGE_SIZE(image));
        png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_BareLibpng)->Unit(benchmark::kMillisecond);

}  // namespace
