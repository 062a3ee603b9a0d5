/*
 * Ties each barcode format to its printed name and its ZXing kind through one table. Names and
 * library kinds are looked up by using the enumeration value as the index, and the way back from
 * the library is a search. The one-dimensional formats must stay together at the front, since both
 * the test for them and their list rest on a count of leading entries.
 */
#include "engine/barcode/BarcodeFormat.h"

#include <iterator>

#include <ZXing/BarcodeFormat.h>

#include "engine/barcode/LibraryFormat.h"

namespace engine {
namespace {

struct FormatEntry {
    BarcodeFormat format;
    std::string_view name;
    ZXing::BarcodeFormat library;
};

// In the order of the enumeration.
constexpr FormatEntry kFormats[] = {
    {BarcodeFormat::Codabar, "CODABAR", ZXing::BarcodeFormat::Codabar},
    {BarcodeFormat::Code39, "CODE_39", ZXing::BarcodeFormat::Code39},
    {BarcodeFormat::Code93, "CODE_93", ZXing::BarcodeFormat::Code93},
    {BarcodeFormat::Code128, "CODE_128", ZXing::BarcodeFormat::Code128},
    {BarcodeFormat::EAN8, "EAN_8", ZXing::BarcodeFormat::EAN8},
    {BarcodeFormat::EAN13, "EAN_13", ZXing::BarcodeFormat::EAN13},
    {BarcodeFormat::ITF, "ITF", ZXing::BarcodeFormat::ITF},
    {BarcodeFormat::RSS14, "RSS_14", ZXing::BarcodeFormat::DataBar},
    {BarcodeFormat::RSSExpanded, "RSS_EXPANDED", ZXing::BarcodeFormat::DataBarExpanded},
    {BarcodeFormat::UPCA, "UPC_A", ZXing::BarcodeFormat::UPCA},
    {BarcodeFormat::UPCE, "UPC_E", ZXing::BarcodeFormat::UPCE},
    {BarcodeFormat::Aztec, "AZTEC", ZXing::BarcodeFormat::Aztec},
    {BarcodeFormat::DataMatrix, "DATA_MATRIX", ZXing::BarcodeFormat::DataMatrix},
    {BarcodeFormat::MaxiCode, "MAXICODE", ZXing::BarcodeFormat::MaxiCode},
    {BarcodeFormat::PDF417, "PDF_417", ZXing::BarcodeFormat::PDF417},
    {BarcodeFormat::QRCode, "QR_CODE", ZXing::BarcodeFormat::QRCode},
    {BarcodeFormat::MicroQRCode, "MICRO_QR_CODE", ZXing::BarcodeFormat::MicroQRCode},
};
// How many entries at the front of the table are one-dimensional; a new linear format has to go
// before Aztec and raise this.
constexpr int kOneDimensionalCount = 11;

// Entry indexes the table without searching, so a row out of place would give another format's
// name and kind; this lets the compiler refuse it.
constexpr bool InEnumerationOrder() {
    for (int i = 0; i < static_cast<int>(std::size(kFormats)); ++i)
        if (static_cast<int>(kFormats[i].format) != i) return false;
    return true;
}
static_assert(InEnumerationOrder());
// The order check only sees rows that exist; this one catches a format added before MicroQRCode
// without a row. A format added after it needs this line changed too.
static_assert(std::size(kFormats) == static_cast<std::size_t>(BarcodeFormat::MicroQRCode) + 1);
// Ties the count to the last linear format: index 10 must be UPCE.
static_assert(kFormats[kOneDimensionalCount - 1].format == BarcodeFormat::UPCE);

// The format must be one of the enumerators, as the index is not checked.
const FormatEntry& Entry(BarcodeFormat format) { return kFormats[static_cast<int>(format)]; }

std::vector<BarcodeFormat> FirstFormats(int count) {
    std::vector<BarcodeFormat> formats;
    for (int i = 0; i < count; ++i) formats.push_back(kFormats[i].format);
    return formats;
}

}  // namespace

std::string_view BarcodeFormatName(BarcodeFormat format) { return Entry(format).name; }

bool IsOneDimensional(BarcodeFormat format) { return static_cast<int>(format) < kOneDimensionalCount; }

const std::vector<BarcodeFormat>& AllBarcodeFormats() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<BarcodeFormat> all = FirstFormats(static_cast<int>(std::size(kFormats)));
    return all;
}

const std::vector<BarcodeFormat>& OneDimensionalBarcodeFormats() {
    static const std::vector<BarcodeFormat> linear = FirstFormats(kOneDimensionalCount);
    return linear;
}

ZXing::BarcodeFormat ToLibraryFormat(BarcodeFormat format) { return Entry(format).library; }

std::optional<BarcodeFormat> FromLibraryFormat(ZXing::BarcodeFormat format) {
    // Library values are not table indexes, hence the search; equality is exact, so a combination
    // of several formats matches no row.
    for (const FormatEntry& entry : kFormats)
        if (entry.library == format) return entry.format;
    return std::nullopt;
}

}  // namespace engine
