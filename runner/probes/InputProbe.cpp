// The probe scene "InputProbe": logs, in each frame it reads them, every key that went down
// ("[InputProbe] key NAME down", NAME the key's code name: Space, UpArrow, Q, Alpha1) and mouse
// button 0 going down and up with the mouse position ("[InputProbe] mouse 0 down X Y").

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"

namespace {

using namespace engine;

std::string CodeName(KeyCode key) {
    if (key >= KeyCode::A && key <= KeyCode::Z)
        return std::string(1, static_cast<char>('A' + (static_cast<int>(key) - static_cast<int>(KeyCode::A))));
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
        return "Alpha" + std::to_string(static_cast<int>(key) - static_cast<int>(KeyCode::Alpha0));
    switch (key) {
        case KeyCode::Escape: return "Escape";
        case KeyCode::Space: return "Space";
        case KeyCode::Return: return "Return";
        case KeyCode::UpArrow: return "UpArrow";
        case KeyCode::DownArrow: return "DownArrow";
        case KeyCode::LeftArrow: return "LeftArrow";
        case KeyCode::RightArrow: return "RightArrow";
        default: return "None";
    }
}

std::string At() {
    const Vector2 p = Input::mousePosition();
    return std::to_string(std::lround(p.x)) + " " + std::to_string(std::lround(p.y));
}

class InputProbe : public Component {
protected:
    void Update() override {
        for (KeyCode key : Input::KeysDown()) Log::Info("[InputProbe] key " + CodeName(key) + " down");
        if (Input::GetMouseButtonDown(0)) Log::Info("[InputProbe] mouse 0 down " + At());
        if (Input::GetMouseButtonUp(0)) Log::Info("[InputProbe] mouse 0 up " + At());
    }
};

const bool kRegistered = [] {
    SceneManager::Register("InputProbe",
                           [](Scene&) { GameObject::Create("ProbeInput")->AddComponent<InputProbe>(); });
    return true;
}();

}  // namespace
