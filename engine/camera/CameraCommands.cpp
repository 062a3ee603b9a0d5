// The cameras' runner option and command: which cameras the device has, and what they film.

#include <string>
#include <vector>

#include "engine/camera/WebCamSource.h"
#include "engine/console/CommandTable.h"
#include "engine/console/NameList.h"
#include "engine/console/OptionTable.h"

namespace {

using engine::WebCamDevice;
using engine::WebCamSource;

const bool kCamerasOption = engine::OptionTable::Add({
    "--cameras", "LIST", "the device's cameras in order: rear and front joined by commas, or none (rear,front)",
    [](const std::string& value) {
        std::vector<WebCamDevice> devices;
        std::string why;
        return WebCamSource::ParseDevices(value, devices, why) ? std::string() : why;
    },
    [](const std::string& value) {
        std::vector<WebCamDevice> devices;
        std::string why;
        if (!WebCamSource::ParseDevices(value, devices, why)) return why;
        WebCamSource::SetDevices(std::move(devices));
        return std::string();
    },
    false, engine::HelpGroup::Devices});

// `camera "FILE"` is served here; the word forms (camera open, close, switch, save "FILE") are
// sub-commands that the app's device camera registers in its own layer.
const bool kCameraCommand = engine::CommandTable::Add({
    "camera", "camera \"FILE\"", "the cameras film this PNG or JPEG image from now on (scaled to cover their size)",
    [](const engine::CommandArgs& args) -> std::string {
        if (args.size() == 1 && args.quoted(0)) return "";
        const std::vector<std::string> words = engine::CommandTable::SubWords("camera");
        if (!args.empty() && !args.quoted(0))
            return "unknown camera word '" + args[0] + "' (" +
                   (words.empty() ? std::string("this build has none") : engine::NameList::Join(words)) + ")";
        return "needs one quoted file name" +
               (words.empty() ? std::string() : ", or one of " + engine::NameList::Join(words));
    },
    [](const engine::CommandArgs& args, engine::CommandContext&, std::string& why) {
        return WebCamSource::LoadPicture(args[0], why);
    },
    engine::HelpGroup::Devices});

}  // namespace
