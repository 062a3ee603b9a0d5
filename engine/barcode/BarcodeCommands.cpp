// Console command that reads a barcode from an image file with the scanner's settings. The
// file's bytes become a picture through Texture2D::LoadImage (PNG or JPEG, told by content).

#include <optional>

#include "engine/barcode/BarcodeReader.h"
#include "engine/console/CommandTable.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// The scanner's reader: every one-dimensional format, no extra effort.
BarcodeReader ScannerReader() {
    BarcodeReader reader;
    reader.SetFormats(OneDimensionalBarcodeFormats());
    reader.SetTryHarder(false);
    return reader;
}

// Logs "[Barcode] FORMAT TEXT" or "[Barcode] none"; a picture that cannot be read or decoded
// adds a warning first.
void DecodeAndLog(const Texture2D& picture) {
    std::string error;
    std::optional<LuminanceImage> image =
        LuminanceImage::FromRgba(picture.GetRawTextureData(), picture.width(), picture.height(), error);
    std::optional<BarcodeResult> result;
    if (image) result = ScannerReader().Decode(*image, &error);
    if (!error.empty()) Log::Warning("[Barcode] " + error);
    if (result)
        Log::Info("[Barcode] " + std::string(BarcodeFormatName(result->format)) + " " + result->text);
    else
        Log::Info("[Barcode] none");
}

const bool kBarcode = CommandTable::Add({
    "barcode", "barcode \"FILE\"", "read a one-dimensional barcode from a PNG or JPEG file",
    CommandTable::OneText,
    [](const CommandArgs& args, CommandContext&, std::string&) {
        const std::string& path = args[0];
        std::optional<std::vector<uint8_t>> bytes = Files::ReadAllBytes(path);
        if (!bytes) {
            Log::Warning("[Barcode] Cannot read image \"" + path + "\": no such file, or it cannot be read");
            Log::Info("[Barcode] none");
            return true;
        }
        // Named after the file, so the texture's own warning on bytes it cannot decode names it.
        Texture2D picture(0, 0);
        picture.SetName(path);
        if (!picture.LoadImage(*bytes)) {
            Log::Info("[Barcode] none");
            return true;
        }
        DecodeAndLog(picture);
        return true;
    }});

}  // namespace
}  // namespace engine
