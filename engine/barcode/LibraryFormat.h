#pragma once
// Our barcode formats in the library's terms. Private to engine/barcode: only its .cpp files
// include it, next to the library's own headers. Defined in BarcodeFormat.cpp, whose one table
// holds each format's name and library kind.

#include <optional>

#include "engine/barcode/BarcodeFormat.h"

namespace ZXing {
enum class BarcodeFormat;
}

namespace engine {

ZXing::BarcodeFormat ToLibraryFormat(BarcodeFormat format);
// Nothing for a library format we do not name (none, a set of several).
std::optional<BarcodeFormat> FromLibraryFormat(ZXing::BarcodeFormat format);

}  // namespace engine
