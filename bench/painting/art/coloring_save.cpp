// A colouring save of 200 strokes of 100 points and 20 stickers: the save's work (the record as
// JSON, gzip at the default level, the 640 x 480 thumbnail's pixels as a JPEG at quality 90)
// beside bare zlib deflating the same JSON bytes plus bare libjpeg-turbo encoding the same
// pixels; and the load's work (inflating in 4096-byte pieces, parsing into the record) beside
// a bare inflate of the whole stream and a bare nlohmann parse of the text, in the same run.
// The files' whole writes are left out on both sides.
// Targets: the save within 1.2x of the bare deflate and encode, the load within 1.2x of the
// bare inflate and parse.

#include <benchmark/benchmark.h>

#include <zlib.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <nlohmann/json.hpp>

#include "engine/render/ImageCodec.h"
#include "painting/art/ColoringSaveData.h"
#include "painting/art/ColoringSerialization.h"

namespace {

// Builds one fixed drawing and one fixed picture, then times the project's save and load paths
// beside plain zlib, libjpeg-turbo and nlohmann calls on the same data. The inputs form a chain of
// function statics: the JSON text comes from the record, and the gzip bytes come from that text.
// Each is built on first use and then shared read-only by the benchmarks. The values come from
// index arithmetic and sines instead of a random source, so sizes and timings can be compared
// between runs.
ColoringSaveData Drawing() {
    ColoringSaveData record;
    for (int s = 0; s < 200; ++s) {
        StrokeData stroke;
        stroke.ToolId = s % 3 == 0 ? "Brush_Crayon" : "Brush_Marker";
        stroke.StrokeColor = engine::Color(static_cast<float>(s % 7) / 7.0f, 0.5f, static_cast<float>(s % 5) / 5.0f, 1.0f);
        stroke.StrokeSize = 12.0f + static_cast<float>(s % 9);
        if (s % 4 == 0) stroke.PatternId = "pattern_dots";
        for (int p = 0; p < 100; ++p) {
            const float t = static_cast<float>(p) * 0.37f + static_cast<float>(s);
            // The x base moves 5 units a point and wraps at 760: stroke 10 starts at 370, so at
            // point 78 it reaches 760 and jumps back to the left edge. The sine and cosine terms
            // give the coordinates long fractions, which makes the JSON numbers long and less
            // repetitive for deflate.
            stroke.StrokePoints.push_back({-380.0f + static_cast<float>((s * 37 + p * 5) % 760) + std::sin(t) * 3.1f,
                                           -280.0f + static_cast<float>((s * 53) % 560) + std::cos(t) * 17.3f});
        }
        record.Strokes.push_back(std::move(stroke));
    }
    // Sticker ids repeat after 6 and the long ids after 10, so sticker 10 carries the same long id
    // as sticker 0.
    for (int i = 0; i < 20; ++i)
        record.Stickers.push_back({"sticker_" + std::to_string(i % 6), "3f1c2a9e-0d4b-4c1a-9e7f-00000000000" + std::to_string(i % 10),
                                   {static_cast<float>(i * 31 % 700) - 350.0f, static_cast<float>(i * 17 % 500) - 250.0f},
                                   {0.0f, 0.0f, static_cast<float>(i * 23 % 360)},
                                   {128.0f + static_cast<float>(i), 96.0f},
                                   i});
    return record;
}

// A painted-looking 640 x 480 picture: soft bands with some detail.
std::vector<uint8_t> Thumbnail() {
    std::vector<uint8_t> rgba(640 * 480 * 4);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            // Rows are packed without padding, 4 bytes a pixel: x = 1, y = 2 starts at byte (2 *
            // 640 + 1) * 4 = 5124.
            uint8_t* p = &rgba[(static_cast<size_t>(y) * 640 + static_cast<size_t>(x)) * 4];
            // The sine keeps this between 28 and 228, so the cast to a byte can't overflow.
            p[0] = static_cast<uint8_t>(128 + 100 * std::sin(x * 0.02 + y * 0.01));
            p[1] = static_cast<uint8_t>((x * 3 + y) % 256);
            p[2] = static_cast<uint8_t>(200 - (y / 4) % 120);
            p[3] = 255;
        }
    return rgba;
}

const ColoringSaveData& Record() {
    static const ColoringSaveData record = Drawing();
    return record;
}

const std::vector<uint8_t>& Pixels() {
    static const std::vector<uint8_t> pixels = Thumbnail();
    return pixels;
}

const std::string& Text() {
    static const std::string text = Record().ToJson();
    return text;
}

const std::vector<uint8_t>& Compressed() {
    // The lambda runs once, giving Compress a local for its error text while the result stays
    // const.
    static const std::vector<uint8_t> gz = [] {
        std::string why;
        return ColoringSerialization::Compress(Text(), why);
    }();
    return gz;
}

std::vector<uint8_t> BareDeflate(const std::string& text) {
    z_stream stream{};
    // 15 is the largest window, and adding 16 selects a gzip wrapper instead of a zlib one.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // The bound depends on the stream's settings, so it is asked for after the init. With that
    // much room a single Z_FINISH call can write the whole stream.
    std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(text.size())));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

size_t BareJpeg(const std::vector<uint8_t>& rgba) {
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    // The error handler has to be in place before jpeg_create_compress, which may already report
    // through it.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    // A null buffer with size 0 makes libjpeg allocate the output itself; it belongs to this
    // function, which frees it at the end.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = 640;
    info.image_height = 480;
    info.input_components = 4;
    // The input colour space must be set before jpeg_set_defaults, which derives the file's colour
    // space from it. This libjpeg-turbo extension reads the four-byte pixels directly and ignores
    // alpha.
    info.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&info);
    // Comes after jpeg_set_defaults, which would otherwise put its own quality back.
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Rows go in bottom first: scanline 0 reads row 479, at byte 479 * 2560 = 1226240.
        // jpeg_write_scanlines advances next_scanline, which ends the loop.
        JSAMPROW line = const_cast<JSAMPROW>(&rgba[(479 - info.next_scanline) * 640 * 4]);
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return size;
}

std::string BareInflate(const std::vector<uint8_t>& gz, size_t expected) {
    // The expected size must cover the whole inflated text, since the output never grows.
    std::string out(expected, '\0');
    z_stream stream{};
    inflateInit2(&stream, 15 + 16);
    stream.next_in = const_cast<Bytef*>(gz.data());
    stream.avail_in = static_cast<uInt>(gz.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    return out;
}

void BM_Save(benchmark::State& state) {
    for (auto _ : state) {
        std::string why;
        // Serialised afresh in each pass because writing the JSON is part of the save being timed;
        // the bare side starts from the finished text.
        const std::string text = Record().ToJson();
        std::vector<uint8_t> gz = ColoringSerialization::Compress(text, why);
        std::vector<uint8_t> jpeg = engine::ImageCodec::EncodeJpeg(640, 480, Pixels().data(), 90, why);
        benchmark::DoNotOptimize(gz.data());
        benchmark::DoNotOptimize(jpeg.data());
    }
    state.counters["json_bytes"] = static_cast<double>(Text().size());
    state.counters["gz_bytes"] = static_cast<double>(Compressed().size());
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

void BM_BareDeflateAndJpeg(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<uint8_t> gz = BareDeflate(Text());
        benchmark::DoNotOptimize(gz.data());
        benchmark::DoNotOptimize(BareJpeg(Pixels()));
    }
}
BENCHMARK(BM_BareDeflateAndJpeg)->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State& state) {
    for (auto _ : state) {
        std::string text;
        std::string why;
        ColoringSaveData record;
        // Parsing runs only if inflating succeeded; otherwise the record stays empty and the
        // stroke count below fails too.
        const bool ok = ColoringSerialization::Decompress(Compressed(), text, why) &&
                        ColoringSaveData::FromJson(text, record, why);
        if (!ok || record.Strokes.size() != 200) state.SkipWithError("the save did not load");
        benchmark::DoNotOptimize(record.Strokes.data());
    }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

void BM_BareInflateAndParse(benchmark::State& state) {
    for (auto _ : state) {
        const std::string text = BareInflate(Compressed(), Text().size());
        nlohmann::json json = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(json.size());
    }
}
BENCHMARK(BM_BareInflateAndParse)->Unit(benchmark::kMillisecond);

}  // namespace
