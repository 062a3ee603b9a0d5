#include "engine/barcode/BarcodeReader.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <exception>
#include <utility>

#include "engine/barcode/LibraryFormat.h"

namespace engine {
namespace {

// The library's formats asked for. Micro QR codes are never asked for: the library's search
// for them fails an assertion, ending the process, on some pictures (a 33 x 8 frame of a
// spoiled QR code).
ZXing::BarcodeFormats LibraryFormats(const std::vector<BarcodeFormat>& formats) {
    ZXing::BarcodeFormats set;
    for (BarcodeFormat format : formats)
        if (format != BarcodeFormat::MicroQRCode) set |= ToLibraryFormat(format);
    return set;
}

// One symbol at most, and not only because one is all the scanner wants: with more allowed,
// ZXing-C++ 1.4 ends the process on an assertion (`Result::operator==`, `lineCount() == 1`)
// while merging the results of some photographs of EAN-13 and UPC-A codes with add-ons (and of
// some Code 128 ones), with or without trying harder.
ZXing::DecodeHints Hints(const ZXing::BarcodeFormats& set, bool tryHarder) {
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
    const ZXing::BarcodeFormats formats = LibraryFormats(_formats);
    if (formats.empty()) return std::nullopt;
    try {
        ZXing::ImageView view(image.data().data(), image.width(), image.height(), ZXing::ImageFormat::Lum);
        for (const ZXing::Result& result : ZXing::ReadBarcodes(view, Hints(formats, _tryHarder))) {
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
