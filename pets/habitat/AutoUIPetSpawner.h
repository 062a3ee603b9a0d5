#pragma once
// Decoration: one given pet built at this object once the app has started and shown in the user
// interface: scaled, on the UI layer, without colliders or head look.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PetController;

class AutoUIPetSpawner : public engine::Component {
public:
    static constexpr int kUILayer = 5;

    // Scene data.
    std::string PetId;
    float Scale = 1.0f;

    PetController* Pet() const { return _pet.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<PetController> _pet;
};
