// Decoding a 1280 x 720 camera frame with the scanner's settings (every one-dimensional format,
// no extra effort): our path (luminance image, then decode) against the bare library call over
// an RGBX view of the same pixels with the same hints. One frame holds an EAN-13, one none.

#include <benchmark/benchmark.h>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <memory>

#include "engine/barcode/BarcodeReader.h"
#include "engine/barcode/BarcodeWriter.h"
#include "engine/barcode/LuminanceImage.h"
#include "engine/render/Texture2D.h"

namespace {

using namespace engine;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr const char* kCode = "5060120100016";

// A camera-like frame: a soft gradient with some noise, the same every run.
std::unique_ptr<Texture2D> Frame(bool withCode) {
    auto frame = std::make_unique<Texture2D>(kWidth, kHeight);
    std::vector<uint8_t>& data = frame->GetRawTextureData();
    uint32_t seed = 12345;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            seed = seed * 1664525u + 1013904223u;
            int v = 90 + (x + y) * 80 / (kWidth + kHeight) + static_cast<int>(seed >> 28);
            uint8_t* p = data.data() + (static_cast<std::size_t>(y) * kWidth + x) * 4;
            p[0] = static_cast<uint8_t>(v);
            p[1] = static_cast<uint8_t>(v + 10);
            p[2] = static_cast<uint8_t>(v - 10);
            p[3] = 255;
        }
    std::string error;
    if (withCode) BarcodeWriter::Draw(*frame, BarcodeFormat::EAN13, kCode, 440, 260, 400, 200, error);
    return frame;
}

BarcodeReader ScannerReader() {
    BarcodeReader reader;
    reader.SetFormats(OneDimensionalBarcodeFormats());
    return reader;
}

ZXing::DecodeHints ScannerHints() {
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::LinearCodes);
    hints.setTryHarder(false);
    hints.setTryRotate(false);
    hints.setMaxNumberOfSymbols(1);
    return hints;
}

void BM_OurPath(benchmark::State& state) {
    const bool withCode = state.range(0) != 0;
    auto frame = Frame(withCode);
    BarcodeReader reader = ScannerReader();
    for (auto _ : state) {
        std::string error;
        auto image = LuminanceImage::FromRgba(frame->GetRawTextureData(), kWidth, kHeight, error);
        auto result = reader.Decode(*image, &error);
        if (result.has_value() != withCode) state.SkipWithError("wrong result");
        benchmark::DoNotOptimize(result);
    }
}

void BM_Library(benchmark::State& state) {
    const bool withCode = state.range(0) != 0;
    auto frame = Frame(withCode);
    const ZXing::DecodeHints hints = ScannerHints();
    for (auto _ : state) {
        ZXing::ImageView view(frame->GetRawTextureData().data(), kWidth, kHeight, ZXing::ImageFormat::RGBX);
        ZXing::Results results = ZXing::ReadBarcodes(view, hints);
        if (results.empty() == withCode) state.SkipWithError("wrong result");
        benchmark::DoNotOptimize(results);
    }
}

// Arguments: 1 = one EAN-13 in the frame, 0 = none. Interleaved so both paths see the same
// machine state.
BENCHMARK(BM_OurPath)->ArgName("code")->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Library)->ArgName("code")->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OurPath)->ArgName("code")->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Library)->ArgName("code")->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
