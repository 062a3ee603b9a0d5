// Console commands that draw frames.

#include <ostream>

#include "engine/console/CommandTable.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return "";
    return slash == 0 ? "/" : path.substr(0, slash);
}

const bool kScreenshot = CommandTable::Add({
    "screenshot", "screenshot \"FILE.png\"", "draw the current frame now and write it as a PNG (the folder must exist)",
    CommandTable::OneText,
    [](const CommandArgs& args, CommandContext&, std::string& why) {
        const std::string& path = args[0];
        const std::string folder = FolderOf(path);
        if (!folder.empty() && !Files::DirectoryExists(folder)) {
            why = "the folder '" + folder + "' does not exist";
            return false;
        }
        std::shared_ptr<Texture2D> frame = FrameRenderer::Render();
        std::vector<uint8_t> png = frame ? frame->EncodeToPNG() : std::vector<uint8_t>();
        if (png.empty()) {
            why = "the frame could not be encoded";
            return false;
        }
        LogCapture capture;
        if (!Files::WriteAllBytes(path, png)) {
            why = "cannot write '" + path + "'";
            if (!capture.Lines().empty()) why += ": " + capture.Lines().back().text;
            return false;
        }
        return true;
    }});

}  // namespace
}  // namespace engine
