// A 1440 x 1080 capture written as PNG and as JPEG at quality 100 through ImageCapturer, beside
// libpng and libjpeg-turbo called directly on the same pixels and written the same way (whole,
// through a temporary file, into /dev/shm when there is one); the whole capture (render,
// read-back, encode, write) for scale; and
// a PixelArray round trip (texture, grid, texture) beside a plain loop converting the same
// pixels to floats and back.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <csetjmp>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <png.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "places/devices/ImageCapturer.h"
#include "places/devices/PixelArray.h"

namespace {

// The benchmarks share one static CaptureScene, which renders a synthetic picture once and keeps
// the result as a texture. The write benchmarks encode that texture again and again, either
// through ImageCapturer or with the direct encoders followed by Files::WriteAllBytes. The capture
// benchmarks go back to the camera in each iteration, while the two pixel conversions work in
// memory and write no file. Files land in a folder named after the process, which the scene
// removes when it is destroyed.
constexpr int kWidth = 1440;
constexpr int kHeight = 1080;

// A picture with smooth gradients, edges and fine grain, so both encoders do real work.
std::shared_ptr<engine::Texture2D> Scenery() {
    auto tex = engine::Texture2D::Create(kWidth, kHeight, "Scenery");
    std::vector<uint8_t>& px = tex->GetRawTextureData();
    // A fixed seed gives the same picture in every run, so encoding times and file sizes can be
    // compared between runs.
    uint32_t noise = 12345;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            noise = noise * 1664525u + 1013904223u;
            // The top four bits give 0 to 15, hence grain from -8 to 7. The low bits of a
            // generator like this repeat with short periods and would show up as a pattern.
            const int grain = static_cast<int>(noise >> 28) - 8;
            const float wave = std::sin(x * 0.02f) * std::cos(y * 0.015f);
            // A disc of radius 250 around (900, 500), compared by squared distance to avoid a
            // square root.
            const bool disc = (x - 900) * (x - 900) + (y - 500) * (y - 500) < 250 * 250;
            uint8_t* p = px.data() + (static_cast<size_t>(y) * kWidth + x) * 4;
            // The clamp matters at the edges: at x = 0 a grain of -8 would otherwise wrap to 248
            // in the cast. Inside the disc red stays between 222 and 237.
            p[0] = static_cast<uint8_t>(std::clamp(disc ? 230 + grain : x * 255 / kWidth + grain, 0, 255));
            p[1] = static_cast<uint8_t>(std::clamp(static_cast<int>(128 + 100 * wave) + grain, 0, 255));
            // Inside the disc blue is a flat 40 without grain.
            p[2] = static_cast<uint8_t>(std::clamp(disc ? 40 : y * 255 / kHeight + grain, 0, 255));
            p[3] = 255;
        }
    }
    return tex;
}

// An engine whose main camera sees the scenery filling its 4:3 view; `shot` is one capture.
struct CaptureScene {
    engine::Engine eng;
    engine::Camera* camera = nullptr;
    std::shared_ptr<engine::Texture2D> shot;
    std::string dir;

    CaptureScene() {
        camera = engine::GameObject::Create("BenchCamera")->AddComponent<engine::Camera>();
        camera->transform()->SetPosition(engine::Vector3(0, 0, -10));
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.4f);  // 10.8 units high: the 14.4 x 10.8 sprite fills it
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        auto* sprite = engine::GameObject::Create("Scenery")->AddComponent<engine::SpriteRenderer>();
        // At 100 pixels per unit the picture measures 14.4 x 10.8 units, and the centre pivot puts
        // its middle on the camera's axis.
        sprite->SetSprite(engine::Sprite::Create(Scenery(), engine::Rect(0, 0, kWidth, kHeight),
                                                 engine::Vector2(0.5f, 0.5f), 100.0f, "Scenery"));
        eng.Step();
        shot = ImageCapturer::CaptureImage(camera, kWidth, kHeight);
        // In memory when the system has such a folder, so that the shared disk's flushes do not
        // drown the encoders' time (both sides write the same way).
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
        // The process id keeps two runs at the same time out of each other's files.
        dir = (base / ("petapp_bench_capture_" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(dir);
    }
    ~CaptureScene() {
        // The overload taking an error code does not throw on a failed removal; an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

CaptureScene& Scene() {
    static CaptureScene scene;
    return scene;
}

// ---- libpng's own write calls, rows handed over bottom row last ----

void PngToVector(png_structp png, png_bytep data, png_size_t length) {
    // The pointer is the output vector registered with png_set_write_fn; libpng calls this once
    // per piece of output, so each piece is appended.
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
// Must exist although there is nothing to flush: given a null flush function, libpng falls back to
// its own, which treats the io pointer as a FILE.
void PngFlush(png_structp) {}

bool EncodePngDirect(const engine::Texture2D& tex, std::vector<uint8_t>& out) {
    out.clear();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const int w = tex.width(), h = tex.height();
    // Declared ahead of setjmp, so a jump back from libpng does not skip its destructor.
    std::vector<png_bytep> rows(static_cast<size_t>(h));
    const uint8_t* px = tex.GetRawTextureData().data();
    // The texture's first row is the bottom of the picture while PNG starts at the top, so entry 0
    // points at row 1079. The cast only satisfies libpng's non-const row type; writing reads the
    // pixels.
    for (int y = 0; y < h; ++y) rows[static_cast<size_t>(y)] = const_cast<png_bytep>(px + static_cast<size_t>(h - 1 - y) * w * 4);
    // libpng reports errors by jumping back here, so this has to be armed before the write calls
    // below. On failure out may hold part of a file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, PngToVector, PngFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// ---- libjpeg-turbo's own calls on the RGBA rows ----

struct DirectJpegError {
    // Must stay the first member: DirectJpegExit receives a pointer to mgr and casts it back to
    // the whole struct.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};
// Replaces libjpeg's default handler, which exits the process. An error_exit handler must not
// return to the library, hence the jump.
void DirectJpegExit(j_common_ptr info) { std::longjmp(reinterpret_cast<DirectJpegError*>(info->err)->jump, 1); }

bool EncodeJpegDirect(const engine::Texture2D& tex, int quality, std::vector<uint8_t>& out) {
    jpeg_compress_struct info;
    DirectJpegError err;
    // Starting from null and size 0 makes jpeg_mem_dest allocate the buffer itself and grow it as
    // needed; freeing it is left to this function.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    info.err = jpeg_std_error(&err.mgr);
    // Set after jpeg_std_error, which fills in the whole manager and would overwrite it.
    err.mgr.error_exit = DirectJpegExit;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(tex.width());
    info.image_height = static_cast<JDIMENSION>(tex.height());
    info.input_components = 4;
    // A libjpeg-turbo extension that reads four-byte pixels as they are and ignores alpha, so no
    // RGB copy is needed. It must be set before jpeg_set_defaults, which chooses the file's colour
    // space from it.
    info.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const uint8_t* px = tex.GetRawTextureData().data();
    const size_t rowBytes = static_cast<size_t>(tex.width()) * 4;
    while (info.next_scanline < info.image_height) {
        // jpeg_write_scanlines advances next_scanline, so the rows are read from 1079 down to 0
        // and the file starts with the top of the picture.
        JSAMPROW row = const_cast<JSAMPROW>(px + (info.image_height - 1 - info.next_scanline) * rowBytes);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // buffer and size are final only after jpeg_finish_compress, since the buffer may have been
    // replaced while growing. jpeg_destroy_compress does not free it.
    out.assign(buffer, buffer + size);
    std::free(buffer);
    return true;
}

void BM_WritePngThroughImageCapturer(benchmark::State& state) {
    CaptureScene& s = Scene();
    for (auto _ : state) benchmark::DoNotOptimize(ImageCapturer::WriteTexture(s.shot.get(), s.dir + "/ours.png"));
}
BENCHMARK(BM_WritePngThroughImageCapturer)->Unit(benchmark::kMillisecond);

void BM_WritePngLibpngDirect(benchmark::State& state) {
    CaptureScene& s = Scene();
    // Kept outside the loop so that its capacity is reused from the second iteration on.
    std::vector<uint8_t> bytes;
    for (auto _ : state) {
        EncodePngDirect(*s.shot, bytes);
        benchmark::DoNotOptimize(engine::Files::WriteAllBytes(s.dir + "/direct.png", bytes));
    }
}
BENCHMARK(BM_WritePngLibpngDirect)->Unit(benchmark::kMillisecond);

void BM_WriteJpegThroughImageCapturer(benchmark::State& state) {
    CaptureScene& s = Scene();
    // Differs from the PNG run only in the file name's extension.
    for (auto _ : state) benchmark::DoNotOptimize(ImageCapturer::WriteTexture(s.shot.get(), s.dir + "/ours.jpg"));
}
BENCHMARK(BM_WriteJpegThroughImageCapturer)->Unit(benchmark::kMillisecond);

void BM_WriteJpegLibjpegDirect(benchmark::State& state) {
    CaptureScene& s = Scene();
    std::vector<uint8_t> bytes;
    for (auto _ : state) {
        EncodeJpegDirect(*s.shot, 100, bytes);
        benchmark::DoNotOptimize(engine::Files::WriteAllBytes(s.dir + "/direct.jpg", bytes));
    }
}
BENCHMARK(BM_WriteJpegLibjpegDirect)->Unit(benchmark::kMillisecond);

// The whole capture, for scale: render, read back, encode, write.
void BM_CapturePng(benchmark::State& state) {
    CaptureScene& s = Scene();
    // Starts from the camera rather than from shot, so rendering and read-back are part of each
    // iteration.
    for (auto _ : state) benchmark::DoNotOptimize(ImageCapturer::CapturePNG(s.camera, kWidth, kHeight, s.dir + "/capture.png"));
}
BENCHMARK(BM_CapturePng)->Unit(benchmark::kMillisecond);

void BM_CaptureJpeg(benchmark::State& state) {
    CaptureScene& s = Scene();
    for (auto _ : state) benchmark::DoNotOptimize(ImageCapturer::CaptureJPG(s.camera, kWidth, kHeight, s.dir + "/capture.jpg", 100));
}
BENCHMARK(BM_CaptureJpeg)->Unit(benchmark::kMillisecond);

void BM_PixelArrayRoundTrip(benchmark::State& state) {
    CaptureScene& s = Scene();
    auto target = engine::Texture2D::Create(kWidth, kHeight);
    for (auto _ : state) {
        // The grid is built and released in every iteration, while the target texture is allocated
        // once, outside the timing.
        PixelArray grid(s.shot->GetPixels(), IntVec2(kWidth, kHeight));
        benchmark::DoNotOptimize(grid.FillTexture(target.get()));
    }
    // 1,555,200 pixels per iteration. The 64-bit iteration count comes first, so the whole product
    // is computed in 64 bits.
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_PixelArrayRoundTrip)->Unit(benchmark::kMillisecond);

void BM_PixelFloatsPlainLoop(benchmark::State& state) {
    CaptureScene& s = Scene();
    auto target = engine::Texture2D::Create(kWidth, kHeight);
    for (auto _ : state) {
        const std::vector<uint8_t>& from = s.shot->GetRawTextureData();
        // 6,220,800 floats, about 25 MB, allocated and zeroed inside the timed loop, just as the
        // other side builds its grid there.
        std::vector<float> floats(from.size());
        for (size_t i = 0; i < from.size(); ++i) floats[i] = from[i] / 255.0f;
        std::vector<uint8_t>& to = target->GetRawTextureData();
        // Rounding to nearest brings each byte back unchanged; truncation would turn a product
        // just under 100 into 99.
        for (size_t i = 0; i < floats.size(); ++i)
            to[i] = static_cast<uint8_t>(std::lrint(std::clamp(floats[i], 0.0f, 1.0f) * 255.0f));
        benchmark::DoNotOptimize(to.data());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_PixelFloatsPlainLoop)->Unit(benchmark::kMillisecond);

}  // namespace
