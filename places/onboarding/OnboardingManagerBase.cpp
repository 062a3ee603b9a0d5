/*
 * Tracks done steps by place and feeds prompts to one held hand screen. The first Play starts a
 * routine that requests the screen, waits for the callback and then calls Play again with the same
 * prompts; later calls go straight to the held screen. Derived classes join in through the
 * completed, reset and loaded hooks.
 */
#include "places/onboarding/OnboardingManagerBase.h"

#include <memory>
#include <utility>

#include "core/managers/Manager.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "places/dialogs/DialogManager.h"
#include "places/framework/LocationManager.h"

std::string OnboardingManagerBase::Describe() const { return name() + " (" + TypeName() + ")"; }

std::string OnboardingManagerBase::LocationName() const {
    LocationManager* places = Manager::LocationManager();
    return places != nullptr ? places->CurrentLocationName() : std::string();
}

std::string OnboardingManagerBase::GetLocationStepId(const std::string& stepId) const {
    // The same step id counts separately in each place: "drag" in a place named "Zoo" gives
    // "Zoo_drag". Without a location manager the name is empty and the key is "_drag".
    return LocationName() + "_" + stepId;
}

bool OnboardingManagerBase::CheckStep(const std::string& stepId) const {
    if (stepId.empty()) return true;
    if (engine::Application::IsEditor() && EditorAlwaysPlayOnboarding) return true;
    return Viewed.count(GetLocationStepId(stepId)) == 0;
}

void OnboardingManagerBase::CompleteStep(const std::string& stepId, bool stopPlaying) {
    // The empty id needs its own test because CheckStep answers true for it. CheckStep also keeps
    // a step already done from reaching the hook twice, except under the editor override, where
    // every call passes.
    if (!stepId.empty() && CheckStep(stepId)) {
        const std::string key = GetLocationStepId(stepId);
        Viewed.insert(key);
        OnStepCompleted(key);
        engine::Log::Info(Describe() + ": Completed onboarding step : " + key);
    }
    // Outside the test above, so the hand stops even for an empty id or a step already done.
    if (stopPlaying) Stop();
}

void OnboardingManagerBase::ResetStep(const std::string& stepId) {
    if (stepId.empty()) return;
    const std::string key = GetLocationStepId(stepId);
    Viewed.erase(key);
    OnStepReset(key);
}

void OnboardingManagerBase::Play(engine::Camera* camera, std::vector<OnboardingGesturePrompt> prompts) {
    if (OnboardingGesturePlayer_Ctrl* player = _gesturePlayer.Get()) {
        player->CameraRef = camera;
        player->PlaySequence(std::move(prompts));
        return;
    }
    if (_loading) return;
    // The routine outlives this call, so it takes the camera as a Ref and the prompts by move.
    StartRoutine(LoadRoutine(engine::Ref<engine::Camera>(camera), std::move(prompts)));
}

void OnboardingManagerBase::Play(engine::Camera* camera, OnboardingGesturePrompt prompt) {
    std::vector<OnboardingGesturePrompt> prompts;
    prompts.push_back(std::move(prompt));
    Play(camera, std::move(prompts));
}

void OnboardingManagerBase::Stop() {
    OnboardingGesturePlayer_Ctrl* player = _gesturePlayer.Get();
    if (player == nullptr) return;
    // Stopping comes before hiding, so no running prompt is left to show the hand again.
    player->StopSequence();
    player->ToggleShow(false);
}

bool OnboardingManagerBase::IsPlaying() const {
    const OnboardingGesturePlayer_Ctrl* player = _gesturePlayer.Get();
    return player != nullptr && player->IsPlaying();
}

void OnboardingManagerBase::HandleLoaded(AsyncResult, OnboardingGesturePlayer_Ctrl* player) {
    // The first screen is kept and later ones are ignored. A null player leaves the reference
    // empty, which LoadRoutine takes as a failed attempt.
    if (!_gesturePlayer) _gesturePlayer = player;
}

engine::Routine OnboardingManagerBase::LoadRoutine(engine::Ref<engine::Camera> camera,
                                                   std::vector<OnboardingGesturePrompt> prompts) {
    _loading = true;
    if (DialogManager* dialogs = Manager::DialogManager()) {
        // Shared by the callback and the waiting routine, so the flag lives as long as either
        // needs it.
        auto answered = std::make_shared<bool>(false);
        engine::Ref<OnboardingManagerBase> self(this);
        dialogs->Show<OnboardingGesturePlayer_Ctrl>(
            DialogManager::kDefaultCanvasId, nullptr,
            [self, answered](AsyncResult result, OnboardingGesturePlayer_Ctrl* player) {
                *answered = true;
                if (self) self->HandleLoaded(result, player);
            });
        const auto done = [answered] { return *answered; };
        co_await engine::WaitUntil(done);
    }
    // Cleared on success and failure alike; left set, it would make Play drop every request that
    // finds no screen.
    _loading = false;
    // Without a screen nothing plays; the next request tries again.
    if (!_gesturePlayer) co_return;
    // The screen is held now, so this call takes Play's first branch and cannot start another
    // load.
    Play(camera.Get(), std::move(prompts));
}
