/*
 * Takes the app from splash to title screen, with flags marking the stage reached. Awake shows the
 * splash; the video's end or the time-out in Update leads to SplashComplete, which registers the
 * managers, shows the loading bar and starts StartManager's routine. Update then moves the bar
 * until the GameStartUpComplete signal reaches HandleDialogs, which opens the title dialog. That
 * dialog receives a pointer back to this component, through which RemoveSplash later clears the
 * layer.
 */
#include "core/startup/EntryPoint.h"

#include <algorithm>
#include <vector>

#include "content/assets/AssetManager.h"
#include "content/seasonal/SeasonalContentController.h"
#include "core/managers/Manager.h"
#include "core/managers/ManagerDirector.h"
#include "core/signals/Signal.h"
#include "core/startup/StartManager.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "hub/landing/LandingPets.h"
#include "hub/landing/Landing_Ctrl.h"
#include "hub/parents/Parents_Ctrl.h"
#include "places/dialogs/DialogManager.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void EntryPoint::Awake() {
    engine::Application::SetTargetFrameRate(kFrameRate);
    // OnDestroy quits the application, so this object has to outlive scene changes; otherwise
    // loading another scene in place of this one would end the run.
    DontDestroyOnLoad(this);
    SetActive(Loading, false);
    SetActive(Background, false);
    // This start skips the splash altogether: no video listener is added, and SplashComplete sets
    // _vidComplete, which also keeps the time-out in Update from running.
    if (Manager::EditorAltStart) {
        SplashComplete(nullptr);
        return;
    }
    SetActive(Splash, true);
    if (Vid) _vidListener = Vid->AddEndReachedListener([this](engine::VideoPlayer* source) { SplashComplete(source); });
}

engine::Vector2 EntryPoint::LoadingFillSize() const {
    return LoadingFill ? LoadingFill->sizeDelta() : _loadingFillSize;
}

void EntryPoint::SetLoadingFillSize(engine::Vector2 size) {
    _loadingFillSize = size;
    if (LoadingFill) LoadingFill->SetSizeDelta(size);
}

void EntryPoint::Update() {
    if (_initializing) {
        ManagerDirector* director = ManagerDirector::Inst();
        // Clamping keeps the fill within the bar whatever the director reports; without a director
        // the progress counts as zero.
        const float share = director != nullptr ? std::clamp(director->InitializationPercentComplete(), 0.0f, 1.0f) : 0.0f;
        _loadingtarget = kFillWidth * share;
        const float current = LoadingFillSize().x;
        // Covers a fifth of the remaining distance per frame, so the fill glides instead of
        // jumping. With a target of 800 and a start at 0, the widths are 160, 288, 390.4 and so
        // on.
        const float width = current + (_loadingtarget - current) * kFillSmoothing;
        SetLoadingFillSize(engine::Vector2(width, kFillHeight));
    }
    if (!_vidComplete) {
        _vidTimer += engine::Time::deltaTime();
        // Start-up goes on after six seconds even if there is no player or the video never reports
        // its end.
        if (_vidTimer >= kSplashTimeOut) {
            if (Vid) Vid->Stop();
            SplashComplete(nullptr);
        }
    }
}

void EntryPoint::SplashComplete(engine::VideoPlayer*) {
    // The video's end may still arrive after the time-out: start-up runs once.
    if (_vidComplete) return;
    // Set ahead of the checks below, so a start that fails on a missing director is logged once
    // and not tried again by each Update.
    _vidComplete = true;
    SetActive(Splash, false);

    ManagerDirector* director = ManagerDirector::Inst();
    if (director == nullptr) {
        engine::Log::Error("[EntryPoint] There is no manager director; start-up cannot begin.");
        return;
    }
    // Has to precede the StartManager lookup further down, which relies on the managers being
    // registered.
    director->RegisterManagers();

    float delay = kStartDelay;
    if (Manager::EditorAltStart) {
        SetActive(Splash, false);
        if (Cam) Cam->gameObject()->SetActive(false);
        delay = 0.0f;
    } else {
        SetActive(Background, true);
        SetActive(Loading, true);
        SetLoadingFillSize(engine::Vector2(0.0f, kFillHeight));
        // The listener is in place before the start routine runs, so the completion signal cannot
        // be missed. The flag prevents a second registration and tells OnDestroy whether there is
        // one to remove.
        if (!_listeningStartUp) {
            Signal::AddListener<SignalType::GameStartUpComplete, &EntryPoint::HandleDialogs>(this);
            _listeningStartUp = true;
        }
    }

    StartManager* starter = Manager::StartManager();
    if (starter == nullptr) {
        engine::Log::Error("[EntryPoint] StartManager is not registered; start-up cannot begin.");
        return;
    }
    StartRoutine(starter->StartGame(delay));
    _initializing = true;
}

void EntryPoint::HandleDialogs() {
    _initializing = false;
    SetActive(Loading, false);
    if (auto* dialogs = Manager::DialogManager()) {
        // The dialog is delivered through the callback, so nothing after this call may assume that
        // it already exists.
        dialogs->Show<Landing_Ctrl>(DialogManager::kDefaultCanvasId, nullptr,
                                    [this](AsyncResult result, Landing_Ctrl* dialog) { OnDialogInit(result, dialog); });
    }
    if (Pets) StartRoutine(Pets->CreatePets());
    if (SeasonalContent) SeasonalContent->ForceCheck();
}

// The pointer alone decides: a dialog that could not be made arrives as null and is skipped. Entry
// is what lets the dialog reach RemoveSplash.
void EntryPoint::OnDialogInit(AsyncResult, Landing_Ctrl* dialog) {
    if (dialog != nullptr) dialog->Entry = this;
}

void EntryPoint::RemoveSplash() {
    if (auto* dialogs = Manager::DialogManager()) {
        dialogs->Remove<Landing_Ctrl>();
        dialogs->Remove<Parents_Ctrl>();
    }
    if (Splash) Destroy(Splash.Get());
    if (Background) Destroy(Background.Get());
    if (Cam) Cam->gameObject()->SetActive(false);
    if (Pets) Destroy(Pets.Get());
    if (SeasonalContent) {
        // The children are collected before any is destroyed, so the walk by index does not depend
        // on a list that is changing. Refs allow an entry that has gone in the meantime to be
        // skipped. The holder itself stays.
        std::vector<engine::Ref<engine::GameObject>> children;
        engine::Transform* holder = SeasonalContent->transform();
        for (int i = 0; i < holder->childCount(); ++i) children.emplace_back(holder->GetChild(i)->gameObject());
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (*it) Destroy(it->Get());
    }
}

void EntryPoint::OnDestroy() {
    // The signal and the video player both hold a way back to this object, so each registration
    // that was made is undone before the object goes.
    if (_listeningStartUp) Signal::RemoveListener<SignalType::GameStartUpComplete, &EntryPoint::HandleDialogs>(this);
    if (Vid && _vidListener != 0) Vid->RemoveEndReachedListener(_vidListener);
    engine::Application::Quit(0);
}

engine::Routine EntryPoint::TestPet() {
    AssetManager* assets = Manager::AssetManager();
    if (assets == nullptr) {
        engine::Log::Warning("[EntryPoint] TestPet: the asset manager is not registered.");
        co_return;
    }
    engine::Ref<EntryPoint> self(this);
    // The callback holds a Ref because the load may finish after this component is gone.
    // try_emplace keeps an existing "terrier" entry, so running the routine again does not replace
    // it.
    auto handle = assets->LoadAsset<engine::ObjectTemplate>(
        "Pet_Terrier", [self](AsyncResult result, std::shared_ptr<engine::ObjectTemplate> prefab) {
            if (!self || result != AsyncResult::Succeeded || !prefab) return;
            self->_petItems.try_emplace("terrier", "terrier", std::move(prefab));
        });
    while (!handle.IsDone()) co_await engine::NextFrame();
    if (handle.IsValid()) assets->Unload(handle);
}
