/*
 * Ties the shared onboarding logic to the save manager and to the dialog framework's canvas. Done
 * steps come in from the save at start-up, and each completion or reset goes back out under its
 * full place key. When the hand's screen arrives, it is given the default canvas and stopped
 * before the base class plays the waiting prompts.
 */
#include "places/onboarding/OnboardingManager.h"

#include "content/saves/SaveManager.h"
#include "core/managers/Manager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "places/dialogs/DialogManager.h"

void OnboardingManager::LoadViewed() {
    // Replaces the whole set, so keys held only in memory are dropped; without a save manager the
    // set stays as it was.
    if (SaveManager* save = Manager::SaveManager()) Viewed = save->LoadOnboardingViewed();
}

engine::Routine OnboardingManager::Initialize() {
    LoadViewed();
    co_await engine::NextFrame();
}

engine::Routine OnboardingManager::RefreshSaveData() {
    LoadViewed();
    co_return;
}

void OnboardingManager::OnStepCompleted(const std::string& key) {
    if (SaveManager* save = Manager::SaveManager()) save->AddOnboardingViewed(key);
}

void OnboardingManager::OnStepReset(const std::string& key) {
    if (SaveManager* save = Manager::SaveManager()) save->RemoveOnboardingViewed(key);
}

void OnboardingManager::HandleLoaded(AsyncResult result, OnboardingGesturePlayer_Ctrl* player) {
    // Must come first: the base call fills _gesturePlayer, which is read next. The held screen may
    // differ from the one passed in, because the base keeps the first.
    OnboardingManagerBase::HandleLoaded(result, player);
    OnboardingGesturePlayer_Ctrl* held = _gesturePlayer.Get();
    DialogManager* dialogs = Manager::DialogManager();
    if (held == nullptr || dialogs == nullptr) return;
    engine::Canvas* canvas = dialogs->GetCanvas(DialogManager::kDefaultCanvasId);
    if (canvas == nullptr) return;
    held->CanvasRef = canvas;
    held->RectRef = engine::RectTransform::Of(canvas->transform());
    held->CanvasScalerRef = canvas->GetComponent<engine::CanvasScaler>();
    Stop();  // the hand starts hidden
}

void OnboardingManager::OnDestroy() {
    if (!_gesturePlayer) return;
    _gesturePlayer.Reset();
    DialogManager* dialogs = Manager::DialogManager();
    // A dialog manager that is itself being destroyed is not asked to remove the screen.
    if (dialogs != nullptr && !dialogs->gameObject()->IsDestroyPending()) dialogs->Remove<OnboardingGesturePlayer_Ctrl>();
}
