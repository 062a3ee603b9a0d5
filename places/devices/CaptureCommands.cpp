// The capturer's runner command: renders the main camera into an image file.

#include <cctype>
#include <string>

#include "engine/console/CommandTable.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "places/devices/ImageCapturer.h"

namespace {

constexpr int kCaptureQuality = 100;

bool IsPngName(const std::string& path) {
    if (path.size() < 4) return false;
    std::string end = path.substr(path.size() - 4);
    for (char& ch : end) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return end == ".png";
}

const bool kCapture = engine::CommandTable::Add({
    "capture", "capture \"FILE\" [W H]",
    "render the main camera at W x H (the screen's 4:3 size by default) into FILE: PNG for .png, else JPEG",
    [](const engine::CommandArgs& args) -> std::string {
        if (args.empty() || !args.quoted(0)) return "capture needs a quoted file name";
        if (args.size() == 1) return "";
        long long w = 0, h = 0;
        if (args.size() != 3 || !args.Int(1, w) || !args.Int(2, h) || w < 1 || h < 1)
            return "capture takes a quoted file name and an optional width and height (whole numbers of at least 1)";
        return "";
    },
    [](const engine::CommandArgs& args, engine::CommandContext&, std::string& why) {
        engine::Camera* camera = engine::Camera::main();
        if (!camera) {
            why = "no enabled camera is tagged MainCamera";
            return false;
        }
        int width = 0, height = 0;
        if (args.size() == 3) {
            width = static_cast<int>(args.NumberOr(1, 0));
            height = static_cast<int>(args.NumberOr(2, 0));
        } else {
            ImageCapturer::CalculateRenderTextureSize(width, height, false);
        }
        engine::LogCapture capture;
        const bool written = IsPngName(args[0])
                                 ? ImageCapturer::CapturePNG(camera, width, height, args[0],
                                                             engine::ImageCodec::PngCompression::Fast) != nullptr
                                 : ImageCapturer::CaptureJPG(camera, width, height, args[0], kCaptureQuality);
        if (!written) {
            // The first error names the cause.
            why = "cannot capture into '" + args[0] + "'";
            for (const engine::LogLine& line : capture.Lines()) {
                if (line.level != engine::LogLevel::Error) continue;
                why += ": " + line.text;
                break;
            }
            return false;
        }
        return true;
    }});

}  // namespace
