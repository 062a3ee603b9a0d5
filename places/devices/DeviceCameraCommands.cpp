// The device camera's runner commands, the word forms of the engine's "camera" command:
// `camera open`, `camera close`, `camera switch` and `camera save "FILE"`. They drive one
// DeviceCamera that the runner keeps on the object "DeviceCamera" in "Main", made on first use
// and updated every frame as the camera's users update theirs.

#include <string>

#include "core/managers/Manager.h"
#include "engine/camera/CameraCommandHook.h"
#include "engine/camera/WebCamTexture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Services.h"
#include "places/devices/DeviceCamera.h"
#include "places/devices/ImageCapturer.h"

namespace {

constexpr const char* kCameraScene = "Main";

// The runner's camera of the running engine, updated in every frame's update stage.
struct RunnerDeviceCamera : engine::Service {
    engine::Ref<DeviceCamera> camera;
    int stageId = 0;
    RunnerDeviceCamera() {
        if (engine::Engine* engine = engine::Engine::Instance())
            stageId = engine->AddStageCallback(engine::FrameStage::Update, "DeviceCamera", 0, [this] {
                if (camera) camera->UpdateCamera();
            });
    }
    ~RunnerDeviceCamera() override {
        if (engine::Engine* engine = engine::Engine::Instance(); engine && stageId) engine->RemoveStageCallback(stageId);
    }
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

std::string CheckWords(const engine::CommandArgs& args) {
    const std::string& word = args[0];
    if (word == "open" || word == "close" || word == "switch")
        return args.size() == 1 ? "" : "camera " + word + " takes nothing more";
    if (word == "save") return args.size() == 2 && args.quoted(1) ? "" : "camera save needs one quoted file name";
    return "unknown camera word '" + word + "' (open, close, switch, save \"FILE\")";
}

bool Save(DeviceCamera& camera, const std::string& path, std::string& why) {
    engine::WebCamTexture* texture = camera.CameraTexture();
    if (texture == nullptr) {
        why = "the device camera has no picture yet (camera open first)";
        return false;
    }
    engine::LogCapture capture;
    if (ImageCapturer::WriteTexture(texture->texture().get(), path, engine::ImageCodec::PngCompression::Fast)) return true;
    why = "cannot save the camera's picture into '" + path + "'";
    for (const engine::LogLine& line : capture.Lines()) {
        if (line.level != engine::LogLevel::Error) continue;
        why += ": " + line.text;
        break;
    }
    return false;
}

bool RunWords(const engine::CommandArgs& args, engine::CommandContext&, std::string& why) {
    DeviceCamera* camera = RunnerCamera(why);
    if (camera == nullptr) return false;
    const std::string& word = args[0];
    if (word == "open") {
        if (Manager::PermissionsManager() == nullptr) {
            why = "the app's permissions manager is not running yet (wait for start-up)";
            return false;
        }
        camera->StartRoutine(camera->Open(nullptr));
        return true;
    }
    if (word == "close") {
        camera->Close();
        return true;
    }
    if (word == "switch") {
        camera->SwitchCamera();
        return true;
    }
    return Save(*camera, args[1], why);
}

const bool kCameraWords = engine::CameraCommandHook::Set({CheckWords, RunWords});

}  // namespace
