/*
 * Drives the game's start as one coroutine: wait, check the director, initialise the managers,
 * activate them, then hook up the debug keys and announce success. The two sequences report a
 * result and append their text to a shared log. A stage that does not succeed logs that text and
 * ends the routine, so no key listener or completion signal follows a failure. The listeners are
 * plain pointers to this object, so they have to be removed before it goes away.
 */
#include "core/startup/StartManager.h"

#include "collection/unlocks/UnlockManager.h"
#include "content/audio/MusicManager.h"
#include "core/input/KeystrokeManager.h"
#include "core/managers/Manager.h"
#include "core/managers/ManagerDirector.h"
#include "core/signals/Signal.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "places/agegate/AgeGateSkB_Ctrl.h"
#include "places/dialogs/DialogManager.h"

// The cast comes before the division because 1920 / 1080 in integers would be 1. For example 1024
// x 768 gives about 1.33, Tablet; 1920 x 1080 gives about 1.78, Phone; 2400 x 1080 gives about
// 2.22, Wide. A portrait screen has a ratio below 1 and so counts as Tablet.
AspectType StartManager::ClassifyAspect(int width, int height) {
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    if (ratio < 1.4f) return AspectType::Tablet;
    if (ratio < 1.9f) return AspectType::Phone;
    return AspectType::Wide;
}

engine::Routine StartManager::StartGame(float delay) {
    co_await engine::WaitSeconds(delay);

    // Cleared first so that a sequence that ends without calling back leaves None, which the test
    // after it treats as a failure.
    _initResult = InitResult::None;
    _initLog = "INITIALIZATION LOG:\n";
    ManagerDirector* director = ManagerDirector::Inst();
    if (director == nullptr) {
        _initLog += "There is no manager director.\n";
        HandleStartFailure("Initialization");
        co_return;
    }
    // Going on with the managers registered before a duplicate would report success with
    // managers missing.
    if (!director->DuplicateManagerClass().empty()) {
        _initLog += "Registration stopped at a duplicate manager of class: " + director->DuplicateManagerClass() + "\n";
        HandleStartFailure("Registration");
        co_return;
    }

    co_await director->InitializeManagers([this](InitResult result, const std::string& log) {
        _initResult = result;
        _initLog += log;
    });
    if (_initResult != InitResult::Success) {
        HandleStartFailure("Initialization");
        co_return;
    }

    _activateResult = InitResult::None;
    co_await director->ActivateManagers([this](InitResult result, const std::string& log) {
        _activateResult = result;
        _initLog += log;
    });
    if (_activateResult != InitResult::Success) {
        HandleStartFailure("Activation");
        co_return;
    }

    engine::Log::Info("[StartMgr] StartUp Successful.");
    engine::Log::Info(_initLog);
    if (KeystrokeManager* keys = Manager::KeystrokeManager()) {
        keys->AddKeyListener(InputKey(this, &StartManager::OnKeyDown, "OnKeyDown"));
        // Kept so that removal goes to the very service that holds the listener, whatever the
        // locator returns later.
        _keyService = keys;
    }
    Signal::Send<SignalType::GameStartUpComplete>();
}

void StartManager::HandleStartFailure(const std::string& phase) {
    engine::Log::Error("[StartMgr] StartUp Failed during: " + phase + "\n" + _initLog);
}

engine::Routine StartManager::Initialize() {
    engine::Log::Info("[StartMgr] Initialize");
    // Shutdown leaves this listener in place, so the flag stops a second Initialize from adding it
    // twice.
    if (!_listeningFiveFinger) {
        Signal::AddListener<SignalType::FiveFingerTouch, &StartManager::OnFiveFingerTouch>(this);
        _listeningFiveFinger = true;
    }
    ScreenAspect = ClassifyAspect(engine::Screen::Width(), engine::Screen::Height());
    co_await engine::NextFrame();
}

engine::Routine StartManager::Activiate() { co_await engine::NextFrame(); }

engine::Routine StartManager::Shutdown() {
    // The removal key is built from object and method alone, without the text given when adding.
    if (KeystrokeManager* keys = _keyService.Get()) keys->RemoveKeyListener(InputKey(this, &StartManager::OnKeyDown));
    _keyService.Reset();
    engine::Log::Info("[StartMgr] Reset");
    co_await engine::NextFrame();
}

void StartManager::OnKeyDown(Keystroke key) {
    switch (key) {
        case Keystroke::One:
            if (auto* dialogs = Manager::DialogManager()) dialogs->Show<AgeGateSkB_Ctrl>("DefaultCanvas");
            break;
        case Keystroke::Five:
            Signal::Send<SignalType::FiveFingerTouch>();
            break;
        case Keystroke::M:
            if (auto* music = Manager::MusicManager()) music->ToggleMusic(!music->MusicOn());
            break;
        case Keystroke::N:
            if (auto* unlocks = Manager::UnlockManager())
                unlocks->AddProgress(ProgressType::Fill, engine::Vector2(0.0f, 0.0f), false);
            break;
        case Keystroke::R:
        case Keystroke::T:
        case Keystroke::V:
        case Keystroke::X: {
            const char* pet = key == Keystroke::R   ? kDebugPetR
                              : key == Keystroke::T ? kDebugPetT
                              : key == Keystroke::V ? kDebugPetV
                                                    : kDebugPetX;
            if (auto* unlocks = Manager::UnlockManager()) unlocks->UnlockPetById(pet, UnlockMethod::Scan);
            break;
        }
        default:
            break;
    }
}

void StartManager::Update() {
    if (!_fiveFingerActive) return;
    _fiveFingerTimer += engine::Time::deltaTime();
    // Switches the flag off once more than one second of frame time has built up, and zeroes the
    // timer for the next activation.
    if (_fiveFingerTimer > 1.0f) {
        _fiveFingerTimer = 0.0f;
        _fiveFingerActive = false;
    }
}

void StartManager::OnDestroy() {
    // The bus and the key service keep plain pointers: leave them before going away.
    if (_listeningFiveFinger) Signal::RemoveListener<SignalType::FiveFingerTouch, &StartManager::OnFiveFingerTouch>(this);
    if (KeystrokeManager* keys = _keyService.Get()) keys->RemoveKeyListener(InputKey(this, &StartManager::OnKeyDown));
}
