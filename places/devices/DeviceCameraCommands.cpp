// The device camera's runner commands, sub-commands of the engine's "camera" command:
// `camera open`, `camera close`, `camera switch` and `camera save "FILE"`. They drive one
// DeviceCamera that the runner keeps on the object "DeviceCamera" in "Main", made on first use
// and updated every frame as the camera's users update theirs.

#include <functional>
#include <string>

#include "core/managers/Manager.h"
#include "engine/console/CommandTable.h"
#include "engine/camera/WebCamTexture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Files.h"
#include "engine/core/Services.h"
#include "engine/core/StageHook.h"
#include "places/devices/DeviceCamera.h"
#include "places/devices/ImageCapturer.h"

namespace {

constexpr const char* kCameraScene = "Main";

// The runner's camera of the running engine, updated in every frame's update stage.
struct RunnerDeviceCamera : engine::Service {
    engine::Ref<DeviceCamera> camera;
    engine::StageHook update{engine::FrameStage::Update, "DeviceCamera", 0, [this] {
                                 if (camera) camera->UpdateCamera();
                             }};
};

// The runner's camera, made in "Main" when there is none; nullptr with why when "Main" is not
// loaded.
DeviceCamera* RunnerCamera(std::string& why) {
    auto& state = engine::Services::Get<RunnerDeviceCamera>();
    if (state.camera) return state.camera.Get();
    engine::Scene* main = engine::SceneManager::GetSceneByName(kCameraScene);
    if (main == nullptr) {
        why = std::string("the scene ") + kCameraScene + " that keeps the device camera is not loaded";
        return nullptr;
    }
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    engine::SceneManager::SetActiveScene(main);
    engine::GameObject* object = engine::GameObject::Create("DeviceCamera");
    if (active != nullptr && active != main) engine::SceneManager::SetActiveScene(active);
    if (object == nullptr) {
        why = "cannot make the device camera's object";
        return nullptr;
    }
    state.camera = object->AddComponent<DeviceCamera>();
    return state.camera.Get();
}

// As screenshot: the folder of the file must exist already.
bool FolderExists(const std::string& path, std::string& why) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos || slash == 0) return true;
    const std::string folder = path.substr(0, slash);
    if (engine::Files::DirectoryExists(folder)) return true;
    why = "the folder '" + folder + "' does not exist";
    return false;
}

bool Save(DeviceCamera& camera, const std::string& path, std::string& why) {
    if (!FolderExists(path, why)) return false;
    engine::WebCamTexture* texture = camera.CameraTexture();
    if (texture == nullptr) {
        why = "the device camera has no picture yet (camera open first)";
        return false;
    }
    engine::LogCapture capture;
    if (ImageCapturer::WriteTexture(texture->texture().get(), path)) return true;
    why = "cannot save the camera's picture into '" + path + "'";
    for (const engine::LogLine& line : capture.Lines()) {
        if (line.level != engine::LogLevel::Error) continue;
        why += ": " + line.text;
        break;
    }
    return false;
}

bool Open(DeviceCamera& camera, std::string& why) {
    if (Manager::PermissionsManager() == nullptr) {
        why = "the app's permissions manager is not running yet (wait for start-up)";
        return false;
    }
    camera.StartRoutine(camera.Open(nullptr));
    return true;
}

// A sub-command of "camera" that drives the runner's device camera.
engine::Command CameraWord(const char* word, const char* usage, const char* help,
                           std::function<std::string(const engine::CommandArgs&)> check,
                           std::function<bool(DeviceCamera&, const engine::CommandArgs&, std::string&)> run) {
    return {std::string("camera ") + word, usage, help, std::move(check),
            [run](const engine::CommandArgs& args, engine::CommandContext&, std::string& why) {
                DeviceCamera* camera = RunnerCamera(why);
                return camera != nullptr && run(*camera, args, why);
            },
            engine::HelpGroup::Devices};
}

// The check of a word that takes nothing more.
std::function<std::string(const engine::CommandArgs&)> Alone(const std::string& word) {
    return [word](const engine::CommandArgs& args) {
        return args.empty() ? std::string() : "camera " + word + " takes nothing more";
    };
}

const bool kOpen = engine::CommandTable::Add(CameraWord(
    "open", "camera open", "open the app's device camera (asking for the permission as the app does)", Alone("open"), [](DeviceCamera& camera, const engine::CommandArgs&, std::string& why) {
        return Open(camera, why);
    }));

const bool kClose = engine::CommandTable::Add(CameraWord(
    "close", "camera close", "close the app's device camera", Alone("close"),
    [](DeviceCamera& camera, const engine::CommandArgs&, std::string&) {
        camera.Close();
        return true;
    }));

const bool kSwitch = engine::CommandTable::Add(CameraWord(
    "switch", "camera switch", "switch the device camera between the rear and front cameras", Alone("switch"), [](DeviceCamera& camera, const engine::CommandArgs&, std::string&) {
        camera.SwitchCamera();
        return true;
    }));

const bool kSave = engine::CommandTable::Add(CameraWord(
    "save", "camera save \"FILE\"", "write the device camera's current picture (the folder must exist)",
    [](const engine::CommandArgs& args) {
        return engine::CommandTable::OneText(args).empty() ? std::string() : "camera save needs one quoted file name";
    },
    [](DeviceCamera& camera, const engine::CommandArgs& args, std::string& why) { return Save(camera, args[0], why); }));

}  // namespace
