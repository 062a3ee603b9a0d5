// Reading codes drawn with the writer, clean and spoiled as a camera spoils them.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "tests/engine/barcode/BarcodeFixture.h"
#include "engine/barcode/LuminanceImage.h"
#include "engine/platform/Files.h"

namespace barcodetest {
namespace {

std::string Describe(const std::optional<BarcodeResult>& result) {
    return result ? std::string(engine::BarcodeFormatName(result->format)) + " " + result->text : "none";
}

BarcodeReader Accepting(std::vector<BarcodeFormat> formats, bool tryHarder = false) {
    BarcodeReader reader;
    reader.SetFormats(std::move(formats));
    reader.SetTryHarder(tryHarder);
    return reader;
}

TEST(BarcodeReaderTest, EachDrawableFormatReadsBackAsItsText) {
    struct Case {
        BarcodeFormat format;
        const char* drawn;
        const char* read;  // "FORMAT TEXT"
    };
    const Case cases[] = {
        // Codabar's start and stop characters frame the text and are not part of it.
        {BarcodeFormat::Codabar, "A40156B", "CODABAR 40156"},
        {BarcodeFormat::Code39, "PET-42 SHOP", "CODE_39 PET-42 SHOP"},
        {BarcodeFormat::Code93, "PET-42", "CODE_93 PET-42"},
        {BarcodeFormat::Code128, "Pets4Ever-2024", "CODE_128 Pets4Ever-2024"},
        {BarcodeFormat::EAN8, "96385074", "EAN_8 96385074"},
        {BarcodeFormat::EAN13, "5060120100016", "EAN_13 5060120100016"},
        {BarcodeFormat::ITF, "00084512100014", "ITF 00084512100014"},
        {BarcodeFormat::UPCA, "084512100014", "UPC_A 084512100014"},
        {BarcodeFormat::UPCE, "01234565", "UPC_E 01234565"},
        {BarcodeFormat::QRCode, "pets://scan/42", "QR_CODE pets://scan/42"},
        {BarcodeFormat::DataMatrix, "PET42", "DATA_MATRIX PET42"},
        {BarcodeFormat::Aztec, "PET42", "AZTEC PET42"},
        {BarcodeFormat::PDF417, "PET42", "PDF_417 PET42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawn);
        const bool linear = engine::IsOneDimensional(c.format);
        Texture2D frame = FrameWithCode(c.format, c.drawn, 600, linear ? 200 : 400);
        EXPECT_EQ(Describe(Read(frame, linear ? ScannerReader() : BarcodeReader())), c.read);
    }
}

TEST(BarcodeReaderTest, AcceptedFormatsDecideWhatIsRead) {
    // An EAN-13 beginning with 0 is a UPC-A: 12 digits when UPC-A is accepted, else 13.
    const Texture2D upc = FrameWithCode(BarcodeFormat::EAN13, "0084512100014", 600, 200);
    const Texture2D qr = FrameWithCode(BarcodeFormat::QRCode, "5060120100016", 400, 400);
    struct Case {
        const char* what;
        const Texture2D& picture;
        BarcodeReader reader;
        const char* read;
    };
    const Case cases[] = {
        {"upc, scanner", upc, ScannerReader(), "UPC_A 084512100014"},
        {"upc, UPC-A only", upc, Accepting({BarcodeFormat::UPCA}), "UPC_A 084512100014"},
        {"upc, EAN-13 only", upc, Accepting({BarcodeFormat::EAN13}), "EAN_13 0084512100014"},
        {"upc, Code 128 only", upc, Accepting({BarcodeFormat::Code128}), "none"},
        {"upc, nothing accepted", upc, Accepting({}), "none"},
        {"upc, RSS only", upc, Accepting({BarcodeFormat::RSS14, BarcodeFormat::RSSExpanded}), "none"},
        {"qr, scanner", qr, ScannerReader(), "none"},
        {"qr, QR accepted", qr, Accepting({BarcodeFormat::QRCode}), "QR_CODE 5060120100016"},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(Read(c.picture, c.reader)), c.read) << c.what;
}

TEST(BarcodeReaderTest, WrongCheckDigitReadsAsNothing) {
    // The same painter with the right check digit reads, so only the digit is at fault.
    const std::pair<const char*, const char*> cases[] = {
        {"5060120100016", "EAN_13 5060120100016"},
        {"5060120100017", "none"},
        {"0084512100014", "UPC_A 084512100014"},
        {"0084512100015", "none"},
    };
    for (auto& [digits, read] : cases) EXPECT_EQ(Describe(Read(FrameWithEanDigits(digits, 3))), read) << digits;
}

TEST(BarcodeReaderTest, NoiseReadsAsNothing) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        EXPECT_EQ(Describe(Read(NoiseFrame(seed))), "none");
        EXPECT_EQ(Describe(Read(NoiseFrame(seed), Accepting(engine::AllBarcodeFormats(), true))), "none");
    }
}

// A spoiled QR code on which the library's search for Micro QR codes fails an assertion (the
// fuzz target's find, 33 x 8 grey pixels): the reader never asks for Micro QR, so the frame reads
// as nothing and the process goes on.
TEST(BarcodeReaderTest, AFrameThatEndsTheLibrarysMicroQrSearchReadsAsNothing) {
    std::ifstream in(std::string(PETAPP_SOURCE_DIR) + "/fuzz/corpus/barcode_frame/micro-qr-abort.bin", std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 266u);
    const int width = 1 + bytes[0];
    const int height = static_cast<int>((bytes.size() - 2) / static_cast<size_t>(width));
    std::vector<uint8_t> rgba;
    for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) rgba.insert(rgba.end(), {bytes[2 + i], bytes[2 + i], bytes[2 + i], 255});
    std::string error;
    std::optional<engine::LuminanceImage> image = engine::LuminanceImage::FromRgba(rgba, width, height, error);
    ASSERT_TRUE(image) << error;
    for (const auto& formats : {engine::AllBarcodeFormats(), std::vector<BarcodeFormat>{BarcodeFormat::MicroQRCode}}) {
        engine::BarcodeReader reader;
        reader.SetFormats(formats);
        EXPECT_FALSE(reader.Decode(*image, &error).has_value());
        EXPECT_EQ(error, "");
    }
}

TEST(BarcodeReaderTest, SpoiledCameraPicturesOfASmallCodeRead) {
    // An EAN-13 across little more than a third of a 1280 x 720 frame: 4 pixels a module.
    const Texture2D code = FrameWithCode(BarcodeFormat::EAN13, "5060120100016", 480, 160);
    struct Case {
        const char* what;
        Texture2D picture;
    };
    const Case cases[] = {
        {"clean", code},
        {"turned 10 degrees", Turned(code, 10)},
        {"turned -10 degrees", Turned(code, -10)},
        {"blurred", Blurred(code, 1)},
        {"noisy", Noisy(code, 60)},
        {"low contrast", LowContrast(code, 110, 150)},
        {"all of these", Noisy(Blurred(LowContrast(Turned(code, 10), 90, 170), 1), 10)},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(Read(c.picture)), "EAN_13 5060120100016") << c.what;
}

TEST(BarcodeReaderTest, TurnedPictureIsTriedOnlyWhenTryingHarder) {
    const Texture2D upright = FrameWithCode(BarcodeFormat::EAN13, "5060120100016", 560, 200);
    const Texture2D sideways = Turned(upright, 90);
    const BarcodeReader harder = Accepting(engine::OneDimensionalBarcodeFormats(), true);
    EXPECT_FALSE(ScannerReader().tryHarder());
    EXPECT_EQ(Describe(Read(sideways)), "none");
    EXPECT_EQ(Describe(Read(sideways, harder)), "EAN_13 5060120100016");
    EXPECT_EQ(Describe(Read(upright, harder)), "EAN_13 5060120100016");
}

TEST(BarcodeReaderTest, EveryShippedProductCodeReadsBackAsItsTableText) {
    std::ifstream file(std::string(PETAPP_ASSETS_DIR) + "/Data/SKUData.json");
    ASSERT_TRUE(file);
    const nlohmann::json table = nlohmann::json::parse(file);
    ASSERT_FALSE(table.at("SKUS").empty());
    for (const nlohmann::json& row : table.at("SKUS")) {
        const std::string sku = row.at("SKU").get<std::string>();
        // A package prints a 12-digit code as UPC-A and a 13-digit one as EAN-13.
        ASSERT_TRUE(sku.size() == 12 || sku.size() == 13) << sku;
        const BarcodeFormat format = sku.size() == 12 ? BarcodeFormat::UPCA : BarcodeFormat::EAN13;
        auto result = Read(FrameWithCode(format, sku, 480, 200));
        ASSERT_TRUE(result) << sku;
        EXPECT_EQ(result->text, sku);
        EXPECT_EQ(result->format, format) << sku;
    }
}

}  // namespace
// Photographs of an EAN-13 and a UPC-A code with add-ons, and of a Code 128 code, on which
// ZXing-C++ 1.4 ends the process when more than one symbol is allowed (photos/README.md). The
// reader allows one: each photograph reads as its code, with the scanner's settings and trying
// harder, and the process goes on.
TEST(BarcodeReaderTest, PhotographsThatEndTheLibrarysSearchForMoreSymbolsReadAsTheirCodes) {
    struct Case {
        const char* file;
        const char* read;  // what the scanner reads: the code without its add-on
    };
    const Case cases[] = {
        {"ean13-extension-1-2", "EAN_13 9780884271789"},
        {"upca-4-13", "UPC_A 059290522143"},
        {"code128-1-4", "CODE_128 123456"},
    };
    const std::string folder = std::string(PETAPP_SOURCE_DIR) + "/tests/engine/barcode/photos/";
    for (const Case& c : cases) {
        const std::optional<std::vector<uint8_t>> bytes = engine::Files::ReadAllBytes(folder + c.file + ".png");
        ASSERT_TRUE(bytes) << c.file;
        const std::optional<std::string> expected = engine::Files::ReadAllText(folder + c.file + ".txt");
        ASSERT_TRUE(expected) << c.file;
        const std::string read = c.read;
        ASSERT_EQ(read.substr(read.find(' ') + 1), expected->substr(0, expected->find(' '))) << c.file;
        Texture2D picture(1, 1);
        ASSERT_TRUE(picture.LoadImage(*bytes)) << c.file;
        EXPECT_EQ(Describe(Read(picture)), c.read) << c.file;
        EXPECT_EQ(Describe(Read(picture, Accepting(engine::AllBarcodeFormats(), true))), c.read) << c.file << ", trying harder";
    }
}

}  // namespace barcodetest
