// The committed barcode fixtures (scripts/make-barcode-fixtures.sh) read by the scanner's reader:
// each clean picture and each camera-like frame gives exactly its code, UPC-A as 12 digits, and
// the frames without a code give nothing.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "collection/scan/Scan_Ctrl.h"
#include "engine/barcode/LuminanceImage.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture2D.h"

namespace {

// Runs stored pictures through the same reader the scanner uses, so a change to that reader's
// settings shows up here. ReadFixture takes a file from its bytes to pixels, to luminance and to a
// result; the first test feeds it a table of codes, and the second pins the reader's settings.
const std::string kFixtureFolder = std::string(PETAPP_SOURCE_DIR) + "/tests/fixtures/barcodes/";

// An empty result means either that no code was found or that loading failed; in the second case
// an expectation has already failed. ASSERT macros cannot be used here because they return void.
// The sizes are written only after the file's bytes were read, so callers must initialise them.
std::optional<engine::BarcodeResult> ReadFixture(const std::string& file, int& width, int& height) {
    const auto bytes = engine::Files::ReadAllBytes(kFixtureFolder + file);
    EXPECT_TRUE(bytes) << file;
    if (!bytes) return std::nullopt;
    // The starting size does not matter: loading replaces it with the picture's own.
    engine::Texture2D picture(1, 1);
    EXPECT_TRUE(picture.LoadImage(*bytes)) << file;
    width = picture.width();
    height = picture.height();
    std::string error;
    auto image = engine::LuminanceImage::FromRgba(picture.GetRawTextureData(), width, height, error);
    EXPECT_TRUE(image) << error;
    if (!image) return std::nullopt;
    auto result = Scan_Ctrl::ScannerReader().Decode(*image, &error);
    // Finding no code is not an error, so the text must stay empty for the no-code pictures as
    // well.
    EXPECT_EQ(error, "") << file;
    return result;
}

TEST(BarcodeFixturesTest, EachFixtureReadsAsExactlyItsCode) {
    struct Case {
        const char* name;
        const char* text;  // empty: no code
        engine::BarcodeFormat format;
    };
    const Case cases[] = {
        {"ean13-5060120100016", "5060120100016", engine::BarcodeFormat::EAN13},
        {"ean13-5060120200013", "5060120200013", engine::BarcodeFormat::EAN13},
        {"upca-084512200042", "084512200042", engine::BarcodeFormat::UPCA},
        {"ean13-5060120300096", "5060120300096", engine::BarcodeFormat::EAN13},
        {"upca-084512400107", "084512400107", engine::BarcodeFormat::UPCA},
        {"ean13-4006381333931", "4006381333931", engine::BarcodeFormat::EAN13},
        {"no-code", "", engine::BarcodeFormat::EAN13},
    };
    for (const Case& c : cases)
        for (const std::string& file : {std::string(c.name) + ".png", std::string(c.name) + "-camera.jpg"}) {
            SCOPED_TRACE(file);
            int width = 0, height = 0;
            const std::optional<engine::BarcodeResult> result = ReadFixture(file, width, height);
            if (file.ends_with(".jpg")) {
                EXPECT_EQ(width, 1280);
                EXPECT_EQ(height, 720);
            }
            // The format in the no-code row is a filler and is not compared. The streamed text is
            // evaluated only when the expectation fails, that is, when a result exists to be read.
            if (c.text[0] == '\0') {
                EXPECT_FALSE(result) << result->text;
                continue;
            }
            ASSERT_TRUE(result);
            EXPECT_EQ(result->text, c.text);
            EXPECT_EQ(result->format, c.format);
        }
}

TEST(BarcodeFixturesTest, TheScannerReadsTheElevenLinearFormatsTryingHarder) {
    using F = engine::BarcodeFormat;
    const engine::BarcodeReader reader = Scan_Ctrl::ScannerReader();
    EXPECT_TRUE(reader.tryHarder());
    // The vectors are compared element by element, so the order of the formats counts too.
    EXPECT_EQ(reader.formats(), (std::vector<F>{F::Codabar, F::Code39, F::Code93, F::Code128, F::EAN8, F::EAN13,
                                                F::ITF, F::RSS14, F::RSSExpanded, F::UPCA, F::UPCE}));
}

}  // namespace
