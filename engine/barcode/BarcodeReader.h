#pragma once
// Reads barcodes from luminance images over ZXing-C++, on the calling thread.
//
// Texts are given as the codes carry them, with check digits checked (a wrong one reads as
// nothing). An EAN-13 whose first digit is 0 is a UPC-A: it reads as its 12 digits with format
// UPCA when UPC-A is accepted, else as 13 digits with format EAN13. Without trying harder only
// rows around the middle of the picture are scanned and the picture is not turned; trying
// harder scans every row and also the picture turned by 90 degrees. Micro QR codes are never
// read, even when accepted: the library ends the process on some pictures while it looks for
// them.

#include <optional>
#include <string>
#include <vector>

#include "engine/barcode/BarcodeFormat.h"
#include "engine/barcode/BarcodeResult.h"
#include "engine/barcode/LuminanceImage.h"

namespace engine {

class BarcodeReader {
public:
    // Accepts every format, without trying harder.
    BarcodeReader();

    // The formats to accept; an empty list accepts none.
    const std::vector<BarcodeFormat>& formats() const { return _formats; }
    void SetFormats(std::vector<BarcodeFormat> formats);

    bool tryHarder() const { return _tryHarder; }
    void SetTryHarder(bool tryHarder) { _tryHarder = tryHarder; }

    // The first code read, or nothing. A failure of the library gives nothing with its reason in
    // `error` (when given); otherwise `error` is emptied. Never throws.
    std::optional<BarcodeResult> Decode(const LuminanceImage& image, std::string* error = nullptr) const;

private:
    std::vector<BarcodeFormat> _formats;
    bool _tryHarder = false;
};

}  // namespace engine
