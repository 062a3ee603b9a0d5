#pragma once
// The kinds of barcode the reader and the writer know: the eleven one-dimensional formats of
// product packages and the two-dimensional kinds.

#include <string_view>
#include <vector>

namespace engine {

enum class BarcodeFormat {
    Codabar,
    Code39,
    Code93,
    Code128,
    EAN8,
    EAN13,
    ITF,
    RSS14,
    RSSExpanded,
    UPCA,
    UPCE,
    Aztec,
    DataMatrix,
    MaxiCode,
    PDF417,
    QRCode,
    MicroQRCode,
};

// "CODABAR", "CODE_39", "EAN_13", "RSS_EXPANDED", "UPC_A", "QR_CODE"...
std::string_view BarcodeFormatName(BarcodeFormat format);

// True for the one-dimensional formats (Codabar up to UPC-E).
bool IsOneDimensional(BarcodeFormat format);

// Every format, in the order above.
const std::vector<BarcodeFormat>& AllBarcodeFormats();
// The eleven one-dimensional formats, in the order above.
const std::vector<BarcodeFormat>& OneDimensionalBarcodeFormats();

}  // namespace engine
