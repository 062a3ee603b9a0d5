// The scanner's hot path on the committed 1280 x 720 camera-like fixture frames: its decode (a
// copy of the camera's pixels, the luminance image, the read with the scanner's reader: the
// eleven one-dimensional formats, trying harder) beside the bare library call over an RGBX view
// of the same pixels with the same hints; and its preview draw of that frame into the 1440 x 1080
// preview beside a plain nearest-pixel scaled copy of the same crop.

#include <benchmark/benchmark.h>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <memory>
#include <string>
#include <vector>

#include "collection/scan/Scan_Ctrl.h"
#include "engine/barcode/LuminanceImage.h"
#include "engine/platform/Files.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace {

using namespace engine;

// Argument 1: the frame of "5060120200013"; 0: the frame without a code.
std::shared_ptr<Texture2D> Fixture(bool withCode) {
    const std::string file = std::string(PETAPP_ASSETS_DIR) + "/../tests/fixtures/barcodes/" +
                             (withCode ? "ean13-5060120200013-camera.jpg" : "no-code-camera.jpg");
    auto picture = std::make_shared<Texture2D>(1, 1);
    const auto bytes = Files::ReadAllBytes(file);
    if (!bytes || !picture->LoadImage(*bytes)) return nullptr;
    return picture;
}

void BM_ScannerDecode(benchmark::State& state) {
    const bool withCode = state.range(0) != 0;
    auto frame = Fixture(withCode);
    if (!frame) return state.SkipWithError("no fixture");
    const BarcodeReader reader = Scan_Ctrl::ScannerReader();
    for (auto _ : state) {
        const std::vector<uint8_t> pixels = frame->GetRawTextureData();
        std::string error;
        auto image = LuminanceImage::FromRgba(pixels, frame->width(), frame->height(), error);
        auto result = reader.Decode(*image, &error);
        if (result.has_value() != withCode) state.SkipWithError("wrong result");
        benchmark::DoNotOptimize(result);
    }
}

void BM_LibraryDecode(benchmark::State& state) {
    const bool withCode = state.range(0) != 0;
    auto frame = Fixture(withCode);
    if (!frame) return state.SkipWithError("no fixture");
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::LinearCodes);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    hints.setMaxNumberOfSymbols(1);
    for (auto _ : state) {
        ZXing::ImageView view(frame->GetRawTextureData().data(), frame->width(), frame->height(),
                              ZXing::ImageFormat::RGBX);
        ZXing::Results results = ZXing::ReadBarcodes(view, hints);
        if (results.empty() == withCode) state.SkipWithError("wrong result");
        benchmark::DoNotOptimize(results);
    }
}

void BM_PreviewDraw(benchmark::State& state) {
    auto frame = Fixture(true);
    if (!frame) return state.SkipWithError("no fixture");
    RenderTexture preview(Scan_Ctrl::kPreviewWidth, Scan_Ctrl::kPreviewHeight);
    preview.Create();
    for (auto _ : state) {
        Scan_Ctrl::DrawPreview(*frame, 0, false, false, preview);
        benchmark::DoNotOptimize(preview.pixelBuffer().data());
    }
}

// The same crop scaled with precomputed source columns, no turn or flip.
void BM_PlainScaledCopy(benchmark::State& state) {
    auto frame = Fixture(true);
    if (!frame) return state.SkipWithError("no fixture");
    RenderTexture preview(Scan_Ctrl::kPreviewWidth, Scan_Ctrl::kPreviewHeight);
    preview.Create();
    const int sw = frame->width(), sh = frame->height(), pw = preview.width(), ph = preview.height();
    const Rect crop = Scan_Ctrl::PreviewCrop(static_cast<float>(sw) / sh);
    std::vector<int> columns(pw);
    for (int x = 0; x < pw; ++x) columns[x] = static_cast<int>((crop.x + crop.width * (x + 0.5f) / pw) * sw);
    for (auto _ : state) {
        const uint32_t* in = reinterpret_cast<const uint32_t*>(frame->GetRawTextureData().data());
        uint32_t* out = reinterpret_cast<uint32_t*>(preview.pixelBuffer().data());
        for (int y = 0; y < ph; ++y) {
            const uint32_t* row = in + static_cast<std::size_t>((crop.y + crop.height * (y + 0.5f) / ph) * sh) * sw;
            uint32_t* to = out + static_cast<std::size_t>(y) * pw;
            for (int x = 0; x < pw; ++x) to[x] = row[columns[x]];
        }
        benchmark::DoNotOptimize(out);
    }
}

// Interleaved so both paths see the same machine state.
BENCHMARK(BM_ScannerDecode)->ArgName("code")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibraryDecode)->ArgName("code")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScannerDecode)->ArgName("code")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibraryDecode)->ArgName("code")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainScaledCopy)->Unit(benchmark::kMillisecond);

}  // namespace
