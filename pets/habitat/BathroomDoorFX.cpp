#include "pets/habitat/BathroomDoorFX.h"

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

void BathroomDoorFX::Awake() { _animator = GetComponent<engine::Animator>(); }

void BathroomDoorFX::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::O)) Toggle();
}

void BathroomDoorFX::Toggle() {
    if (_animator) _animator->SetTrigger(Active ? "Off" : "On");
    Active = !Active;
}

namespace {
const bool kState = engine::StateTable::Add({"BathroomDoorFX", [](engine::GameObject& object,
                                                                   std::vector<engine::StateFields>& out) {
    for (auto* light : object.GetComponents<BathroomDoorFX>())
        out.emplace_back().Flag("active", light->Active);
}});
}  // namespace
