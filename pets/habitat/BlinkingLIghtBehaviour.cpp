#include "pets/habitat/BlinkingLIghtBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void BlinkingLIghtBehaviour::Start() {
    _ticker = Offset;
    _on = false;
    Show();
}

void BlinkingLIghtBehaviour::Update() {
    _ticker -= engine::Time::deltaTime();
    if (_ticker <= 0.0f) Toggle();
}

void BlinkingLIghtBehaviour::Toggle() {
    _on = !_on;
    Show();
    _ticker += _on ? OnTime : OffTime;
}

void BlinkingLIghtBehaviour::Show() {
    if (On) On->SetActive(_on);
    if (Off) Off->SetActive(!_on);
}
