#pragma once
// Runs start-up: after a delay, the initialisation and then the activation sequence of the
// director; logs the outcome and on success sends GameStartUpComplete. It also classifies the
// screen's aspect ratio and listens for the debug keys.

#include <string>

#include "core/input/Keystroke.h"
#include "core/managers/InitResult.h"
#include "core/managers/ManagerBase.h"
#include "core/util/AspectType.h"
#include "engine/core/Ref.h"

class KeystrokeManager;

class StartManager : public ManagerBase {
public:
    // Set during initialisation; not renewed when the screen turns.
    AspectType ScreenAspect = AspectType::Tablet;

    // The start routine; delay in seconds of game time.
    engine::Routine StartGame(float delay);
    // Logs the failure line with the phase text and the start-up log.
    void HandleStartFailure(const std::string& phase);

    engine::Routine Initialize() override;
    engine::Routine Activiate() override;
    engine::Routine Shutdown() override;

    // Debug keys; the key service delivers none unless something calls its OnKeyDown.
    void OnKeyDown(Keystroke key);

    bool FiveFingerActive() const { return _fiveFingerActive; }
    void SetFiveFingerActive(bool active) { _fiveFingerActive = active; }

    // Tablet below 1.4, Phone below 1.9, else Wide (width over height in 32-bit floats).
    static AspectType ClassifyAspect(int width, int height);

    // The start-up log of the current start.
    const std::string& StartUpLog() const { return _initLog; }

    // Pet ids unlocked by the debug keys R, T, V and X.
    static constexpr const char* kDebugPetR = "poodle";
    static constexpr const char* kDebugPetT = "tiger";
    static constexpr const char* kDebugPetV = "unicorn";
    static constexpr const char* kDebugPetX = "bison";

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnFiveFingerTouch() {}

    std::string _initLog;
    float _fiveFingerTimer = 0.0f;
    bool _fiveFingerActive = false;
    InitResult _initResult = InitResult::None;
    InitResult _activateResult = InitResult::None;
    bool _listeningFiveFinger = false;
    engine::Ref<KeystrokeManager> _keyService;
};
