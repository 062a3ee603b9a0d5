// The capturer's runner command: renders the main camera into an image file.

#include <cctype>
#include <string>

#include "engine/console/CommandTable.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "places/devices/ImageCapturer.h"

namespace {

constexpr int kCaptureQuality = 100;
constexpr long long kMaxCaptureSide = 16384;

// Compares the last four characters in lower case, so "a.PNG" counts. The length test comes first
// because size() - 4 would wrap round for shorter names and make substr throw.
bool IsPngName(const std::string& path) {
    if (path.size() < 4) return false;
    std::string end = path.substr(path.size() - 4);
    for (char& ch : end) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return end == ".png";
}

// The constant exists for its initialiser, which adds the command to the table during static
// initialisation. The first function checks the arguments and returns an error text, empty when
// they are good; the second does the capture and explains a failure through why.
const bool kCapture = engine::CommandTable::Add({
    "capture", "capture \"FILE\" [W H]",
    "render the main camera at W x H (the screen's 4:3 size by default) into FILE: PNG for .png, else JPEG",
    [](const engine::CommandArgs& args) -> std::string {
        if (args.empty() || !args.quoted(0)) return "capture needs a quoted file name";
        if (args.size() == 1) return "";
        long long w = 0, h = 0;
        // The size test comes first, so w and h are read only when both arguments are there; "0
        // 720" and "1280" alone are both refused.
        if (args.size() != 3 || !args.Int(1, w) || !args.Int(2, h) || w < 1 || h < 1 || w > kMaxCaptureSide ||
            h > kMaxCaptureSide)
            return "capture takes a quoted file name and an optional width and height (whole numbers from 1 to " +
                   std::to_string(kMaxCaptureSide) + ")";
        return "";
    },
    [](const engine::CommandArgs& args, engine::CommandContext&, std::string& why) {
        const size_t slash = args[0].find_last_of('/');
        // A name without a slash, or with its only slash at the front, has no folder part to look
        // up.
        if (slash != std::string::npos && slash > 0 && !engine::Files::DirectoryExists(args[0].substr(0, slash))) {
            why = "the folder '" + args[0].substr(0, slash) + "' does not exist";
            return false;
        }
        engine::Camera* camera = engine::Camera::main();
        if (!camera) {
            why = "no enabled camera is tagged MainCamera";
            return false;
        }
        int width = 0, height = 0;
        if (args.size() == 3) {
            // The argument check keeps both numbers within 1 to 16384, so narrowing to int loses
            // nothing.
            width = static_cast<int>(args.NumberOr(1, 0));
            height = static_cast<int>(args.NumberOr(2, 0));
        } else {
            ImageCapturer::CalculateRenderTextureSize(width, height, false);
        }
        // Must be in place before the capture runs, since the failure branch reads the logged
        // errors from it.
        engine::LogCapture capture;
        const bool written = IsPngName(args[0])
                                 ? ImageCapturer::CapturePNG(camera, width, height, args[0]) != nullptr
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
    },
    engine::HelpGroup::Devices});

}  // namespace
