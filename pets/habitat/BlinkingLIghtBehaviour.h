#pragma once
// A blinking light: starts off, switches on once Offset seconds have passed (on its first frame
// for 0), then stays on OnTime and off OffTime seconds, showing On or Off.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class BlinkingLIghtBehaviour : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;
    float Offset = 0.0f;
    float OnTime = 0.5f;
    float OffTime = 0.5f;

    bool IsOn() const { return _on; }

    void Toggle();

protected:
    void Start() override;
    void Update() override;

private:
    void Show();

    float _ticker = 0.0f;
    bool _on = false;
};
