#pragma once
// Sound effects. For now it only takes part in start-up.

#include "core/managers/ManagerBase.h"

class SoundManager : public ManagerBase {
public:
    engine::Routine Initialize() override;
};
