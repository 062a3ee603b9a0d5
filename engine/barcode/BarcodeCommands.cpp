// Console command that reads a barcode with the scanner's settings, from what the cameras film
// (WebCamSource's current picture at its own size) or from an image file, whose bytes become a
// picture through Texture2D::LoadImage (PNG or JPEG, told by content).

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/barcode/BarcodeReader.h"
#include "engine/camera/WebCamSource.h"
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
void DecodeAndLog(std::span<const uint8_t> rgba, int width, int height) {
    std::string error;
    std::optional<LuminanceImage> image = LuminanceImage::FromRgba(rgba, width, height, error);
    std::optional<BarcodeResult> result;
    if (image) result = ScannerReader().Decode(*image, &error);
    if (!error.empty()) Log::Warning("[Barcode] " + error);
    if (result)
        Log::Info("[Barcode] " + std::string(BarcodeFormatName(result->format)) + " " + result->text);
    else
        Log::Info("[Barcode] none");
}

const bool kBarcode = CommandTable::Add({
    "barcode", "barcode [\"FILE\"]",
    "read a one-dimensional barcode from what the cameras film, or from a PNG or JPEG file",
    [](const CommandArgs& args) { return args.empty() ? std::string() : CommandTable::OneText(args); },
    [](const CommandArgs& args, CommandContext&, std::string& why) {
        if (args.empty()) {
            int width = 0, height = 0;
            std::shared_ptr<const std::vector<uint8_t>> picture = WebCamSource::CurrentPicture(width, height);
            DecodeAndLog(*picture, width, height);
            return true;
        }
        const std::string& path = args[0];
        std::optional<std::vector<uint8_t>> bytes = Files::ReadAllBytes(path);
        if (!bytes) {
            why = "cannot read the picture \"" + path + "\": no such file, or it cannot be read";
            return false;
        }
        // Named after the file, so the texture's own warning on bytes it cannot decode names it.
        Texture2D picture(0, 0);
        picture.SetName(path);
        if (!picture.LoadImage(*bytes)) {
            Log::Info("[Barcode] none");
            return true;
        }
        DecodeAndLog(picture.GetRawTextureData(), picture.width(), picture.height());
        return true;
    },
    HelpGroup::Devices});

}  // namespace
}  // namespace engine
