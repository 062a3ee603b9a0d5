// The cameras' runner option and command: which cameras the device has, and what they film.

#include <string>
#include <vector>

#include "engine/camera/CameraCommandHook.h"
#include "engine/camera/WebCamSource.h"
#include "engine/console/CommandTable.h"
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
    }});

// `camera "FILE"` is served here; the forms that begin with a word go to the app's device camera
// through CameraCommandHook.
const bool kCameraCommand = engine::CommandTable::Add({
    "camera", "camera \"FILE\" | open | close | switch | save \"FILE\"",
    "the cameras film this PNG or JPEG image from now on (scaled to cover their size); open, close and switch "
    "drive the app's device camera, save writes its current picture",
    [](const engine::CommandArgs& args) -> std::string {
        if (args.size() == 1 && args.quoted(0)) return "";
        if (!args.empty() && !args.quoted(0)) {
            if (const engine::CameraCommandHook::Handler* hook = engine::CameraCommandHook::Get())
                return hook->check(args);
            return "camera " + args[0] + " needs the app's device camera, which this build does not have";
        }
        return "needs one quoted file name, or open, close, switch or save \"FILE\"";
    },
    [](const engine::CommandArgs& args, engine::CommandContext& context, std::string& why) {
        if (args.size() == 1 && args.quoted(0)) return WebCamSource::LoadPicture(args[0], why);
        const engine::CameraCommandHook::Handler* hook = engine::CameraCommandHook::Get();
        if (!hook) {
            why = "no device camera in this build";
            return false;
        }
        return hook->run(args, context, why);
    }});

}  // namespace
