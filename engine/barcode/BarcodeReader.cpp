#include "engine/barcode/BarcodeReader.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <exception>
#include <utility>

#include "engine/barcode/LibraryFormat.h"

namespace engine {
namespace {

ZXing::DecodeHints Hints(const std::vector<BarcodeFormat>& formats, bool tryHarder) {
    ZXing::BarcodeFormats set;
    for (BarcodeFormat format : formats) set |= ToLibraryFormat(format);
    ZXing::DecodeHints hints;
    hints.setFormats(set);
    hints.setTryHarder(tryHarder);
    hints.setTryRotate(tryHarder);
    hints.setMaxNumberOfSymbols(1);
    return hints;
}

}  // namespace

BarcodeReader::BarcodeReader() : _formats(AllBarcodeFormats()) {}

void BarcodeReader::SetFormats(std::vector<BarcodeFormat> formats) { _formats = std::move(formats); }

std::optional<BarcodeResult> BarcodeReader::Decode(const LuminanceImage& image, std::string* error) const {
    if (error) error->clear();
    // The library reads an empty set as every format.
    if (_formats.empty()) return std::nullopt;
    try {
        ZXing::ImageView view(image.data().data(), image.width(), image.height(), ZXing::ImageFormat::Lum);
        for (const ZXing::Result& result : ZXing::ReadBarcodes(view, Hints(_formats, _tryHarder))) {
            if (!result.isValid()) continue;
            std::optional<BarcodeFormat> format = FromLibraryFormat(result.format());
            if (format) return BarcodeResult{result.text(), *format};
        }
    } catch (const std::exception& e) {
        if (error) *error = std::string("barcode reader failed: ") + e.what();
    } catch (...) {
        if (error) *error = "barcode reader failed";
    }
    return std::nullopt;
}

}  // namespace engine
