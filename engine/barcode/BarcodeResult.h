#pragma once
// One code read from a picture: its text, exactly as the code carries it, and its format.

#include <string>

#include "engine/barcode/BarcodeFormat.h"

namespace engine {

struct BarcodeResult {
    std::string text;
    BarcodeFormat format = BarcodeFormat::EAN13;
};

}  // namespace engine
