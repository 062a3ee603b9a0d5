// A drawn UI frame encoded as PNG, as the runner's screenshot writes it (Fast) and as kept
// pictures are written (Standard), at 2400 x 1080 and 1334 x 750. Two frames: a plain one like
// the app's own screens (a flat backdrop, a band of ground, some twenty flat shapes), and a busy
// one (120 soft blobs, stretched and sliced, translucent rectangles and 30 texts over the
// backdrop) that compresses far worse. Target: Fast under 20 ms at 2400 x 1080 (the plain
// frame). Reports the bytes written ("bytes"); the fast setting runs on threads, so compare wall
// times. Baseline: the same frame through libpng at zlib level 1 with the Up filter and the
// alpha dropped on one thread (the fast setting before it deflated strips of rows at once).

#include <benchmark/benchmark.h>
#include <png.h>

#include <cmath>
#include <csetjmp>
#include <cstring>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// Draws a UI frame once, outside the timed loop, then measures how long its pixels take to become
// PNG bytes, either through libpng on one thread or through the texture's own EncodeToPNG.
// DrawFrame builds the scene under a local engine, steps it, renders it and returns a second
// texture, which the benchmark encodes again on each pass. The libpng route writes through a
// callback into a fixed buffer; running out of room there jumps back to the setjmp and ends as a
// false return. Scene sizes and places come from a generator reseeded for each frame.
struct Stream {
    uint32_t state = 4242;
    int Next(int bound) {
        state = state * 1664525u + 1013904223u;
        // The lowest bits of such a generator repeat after few steps, so eight are dropped before
        // the remainder. The result is 0 to bound - 1, and bound must be above zero. The first
        // Next(40) makes the state 3779851977, shifts it to 14765046 and returns 6.
        return static_cast<int>((state >> 8) % static_cast<uint32_t>(bound));
    }
};

// A disc that is opaque out to 0.8 of its radius and fades to clear at the rim; the low bits of x
// and y shift blue and green so that neighbouring pixels differ.
std::shared_ptr<Texture2D> Blob(int size, Color32 color) {
    auto tex = Texture2D::Create(size, size);
    const float r = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            const float d = std::sqrt(dx * dx + dy * dy) / r;
            // The d >= 1 test comes first because the corners reach about 1.41, where the fade
            // would be negative. At d = 0.9 the fade is 0.1 / 0.2 * 255, stored as 127.
            const uint8_t a = d >= 1.0f ? 0 : d < 0.8f ? 255 : static_cast<uint8_t>((1.0f - d) / 0.2f * 255.0f);
            tex->SetPixel32(x, y, Color32(color.r, static_cast<uint8_t>(color.g + (y & 15)), static_cast<uint8_t>(color.b + (x & 31)), a));
        }
    return tex;
}

// With both anchors and the pivot at the lower left corner, size is the element's full extent and
// at is the offset of its own lower left corner.
RectTransform* Place(Canvas* canvas, const std::string& name, Vector2 size, Vector2 at) {
    RectTransform* rt = RectTransform::Create(name, canvas->transform());
    rt->SetAnchorMin(Vector2(0, 0));
    rt->SetAnchorMax(Vector2(0, 0));
    rt->SetPivot(Vector2(0, 0));
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

// The frame as the screenshot command draws it.
std::shared_ptr<Texture2D> DrawFrame(int width, int height, bool busy) {
    Engine engine;
    Screen::SetResolution(width, height);
    Canvas* canvas = Canvas::Create("Canvas");
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // The reference equals the screen, so the canvas scale is 1 and the sizes below are pixels.
    scaler->SetReferenceResolution(Vector2(static_cast<float>(width), static_cast<float>(height)));
    auto blob = Sprite::Create(Blob(256, Color32(230, 120, 40, 255)), Rect(0, 0, 256, 256));
    auto panel = Sprite::Create(Blob(64, Color32(40, 160, 220, 255)), Rect(0, 0, 64, 64));
    panel->SetBorder(Vector4(24, 24, 24, 24));
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Place(canvas, "Backdrop", Vector2(w, h), Vector2(0, 0))
        ->gameObject()->AddComponent<Image>()->SetColor(Color(0.36f, 0.74f, 0.92f, 1.0f));
    Stream rnd;
    if (!busy) {
        auto round = Sprite::Create(Blob(128, Color32(255, 255, 255, 255)), Rect(0, 0, 128, 128));
        Place(canvas, "Ground", Vector2(w, h * 0.12f), Vector2(0, 0))->gameObject()->AddComponent<Image>()->SetColor(Color::White());
        for (int i = 0; i < 20; ++i) {
            // The first three shapes take nothing from rnd: at w = 2400 they are 528 wide and
            // start at 48, 912 and 1776, so the last ends at 2304. The others are squares of 40 to
            // 79, which the margin of 100 keeps inside the frame.
            const float size = i < 3 ? w * 0.22f : 40.0f + static_cast<float>(rnd.Next(40));
            const Vector2 at = i < 3 ? Vector2(w * (0.02f + 0.36f * static_cast<float>(i)), h * 0.05f)
                                     : Vector2(static_cast<float>(rnd.Next(width - 100)), static_cast<float>(rnd.Next(height - 100)));
            Image* image = Place(canvas, "Shape" + std::to_string(i), Vector2(size, i < 3 ? size * 0.35f : size), at)
                               ->gameObject()->AddComponent<Image>();
            image->SetSprite(round);
            image->SetColor(i % 3 == 1 ? Color(0.9f, 0.15f, 0.2f, 1.0f) : Color::White());
        }
        engine.Step();
        std::shared_ptr<Texture2D> frame = FrameRenderer::Render();
        // The caller gets a second texture loaded from the rendered bytes, as the engine is a
        // local and is destroyed on return.
        auto copy = Texture2D::Create(frame->width(), frame->height());
        copy->LoadRawTextureData(frame->GetRawTextureData());
        return copy;
    }
    for (int i = 0; i < 120; ++i) {
        const int kind = i % 4;
        Vector2 size(256, 256);
        if (kind == 1) size = Vector2(static_cast<float>(150 + rnd.Next(300)), static_cast<float>(120 + rnd.Next(250)));
        if (kind == 2) size = Vector2(static_cast<float>(150 + rnd.Next(400)), static_cast<float>(100 + rnd.Next(250)));
        if (kind == 3) size = Vector2(static_cast<float>(100 + rnd.Next(300)), static_cast<float>(80 + rnd.Next(300)));
        // Subtracting the size keeps the whole image in the frame. The bounds must stay positive:
        // the tallest image is 379, which leaves 701 of 1080.
        const Vector2 at(static_cast<float>(rnd.Next(width - static_cast<int>(size.x))),
                         static_cast<float>(rnd.Next(height - static_cast<int>(size.y))));
        Image* image = Place(canvas, "Image" + std::to_string(i), size, at)->gameObject()->AddComponent<Image>();
        if (kind <= 1) {
            image->SetSprite(blob);
        } else if (kind == 2) {
            image->SetSprite(panel);
            image->SetType(Image::Type::Sliced);
        } else {
            image->SetColor(Color(0.2f, 0.8f, 0.4f, 0.6f));
        }
    }
    for (int i = 0; i < 30; ++i) {
        const Vector2 at(static_cast<float>(rnd.Next(width - 500)), static_cast<float>(rnd.Next(height - 120)));
        Text* text = Place(canvas, "Text" + std::to_string(i), Vector2(500, 120), at)->gameObject()->AddComponent<Text>();
        text->SetText("Wash, brush and colour your pet " + std::to_string(i));
        text->SetFontSize(32);
        text->SetColor(Color(0.1f, 0.1f, 0.3f, 1.0f));
    }
    engine.Step();
    std::shared_ptr<Texture2D> frame = FrameRenderer::Render();
    auto copy = Texture2D::Create(frame->width(), frame->height());
    copy->LoadRawTextureData(frame->GetRawTextureData());
    return copy;
}

struct LibpngOut {
    uint8_t* data;
    size_t size;
    size_t capacity;
};

void LibpngWrite(png_structp png, png_bytep bytes, png_size_t length) {
    auto* out = static_cast<LibpngOut*>(png_get_io_ptr(png));
    // Comparing with the room left avoids an overflow in size + length. png_error does not return
    // but jumps to the setjmp in LibpngLevel1, so the copy never runs past the buffer.
    if (length > out->capacity - out->size) png_error(png, "full");
    std::memcpy(out->data + out->size, bytes, length);
    out->size += length;
}

// Needed even though memory has nothing to flush: without a flush function libpng falls back on
// one that treats the io pointer as a FILE.
void LibpngFlush(png_structp) {}

// An opaque frame as RGB at level 1, every row Up; holds no C++ objects across its setjmp.
bool LibpngLevel1(LibpngOut* out, int width, int height, const uint8_t* rgba) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // The jump target must be set before the calls below, which can raise errors. png and info are
    // not changed after it, so both still hold good values for the clean-up.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, LibpngWrite, LibpngFlush);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    // The source has four bytes a pixel and the file three, so libpng drops the fourth. This must
    // follow png_write_info, which sets the channel count that it changes.
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    // The texture starts with its bottom row and PNG with the top one, so rows go out last to
    // first.
    for (int y = height - 1; y >= 0; --y) png_write_row(png, rgba + static_cast<size_t>(y) * rowBytes);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

void BM_EncodePngLibpngLevel1(benchmark::State& state) {
    const std::shared_ptr<Texture2D> frame =
        DrawFrame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
    const std::vector<uint8_t>& rgba = frame->GetRawTextureData();
    size_t bytes = 0;
    for (auto _ : state) {
        // Half as much again as the raw pixels, plus 4096, leaves room for a frame that does not
        // compress: 15556096 bytes at 2400 x 1080. out points into this vector, so it must not be
        // resized before the write ends.
        std::vector<uint8_t> png(rgba.size() + rgba.size() / 2 + 4096);
        LibpngOut out{png.data(), 0, png.size()};
        if (!LibpngLevel1(&out, frame->width(), frame->height(), rgba.data())) {
            state.SkipWithError("libpng failed");
            break;
        }
        png.resize(out.size);
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodePngLibpngLevel1)
    ->ArgNames({"w", "h", "busy"})
    ->Args({2400, 1080, 0})
    ->Args({1334, 750, 0})
    ->Args({2400, 1080, 1})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_EncodePng(benchmark::State& state) {
    const auto compression = static_cast<ImageCodec::PngCompression>(state.range(0));
    const std::shared_ptr<Texture2D> frame =
        DrawFrame(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)), state.range(3) != 0);
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<uint8_t> png = frame->EncodeToPNG(compression);
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
// Benchmark arguments are integers, so the setting travels as its enumerator's value and is cast
// back in BM_EncodePng.
constexpr int kFast = static_cast<int>(ImageCodec::PngCompression::Fast);
constexpr int kStandard = static_cast<int>(ImageCodec::PngCompression::Standard);
BENCHMARK(BM_EncodePng)
    ->ArgNames({"fast", "w", "h", "busy"})
    ->Args({kFast, 2400, 1080, 0})
    ->Args({kStandard, 2400, 1080, 0})
    ->Args({kFast, 1334, 750, 0})
    ->Args({kStandard, 1334, 750, 0})
    ->Args({kFast, 2400, 1080, 1})
    ->Args({kStandard, 2400, 1080, 1})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
