#pragma once
// Background music. For now it takes part in start-up and keeps the music switch.

#include "core/managers/ManagerBase.h"

class MusicManager : public ManagerBase {
public:
    engine::Routine Initialize() override;

    bool MusicOn() const { return _musicOn; }
    void ToggleMusic(bool on);

private:
    bool _musicOn = true;
};
