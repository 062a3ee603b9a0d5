#pragma once
// The places kit (tests/places/PlacesTestKit.h) on a 2048 x 1536 screen with the asset and dialog
// managers, and screens and modules whose behaviour each template sets: how many frames their
// initialisation takes, whether it fails, whether they answer Enter and Exit at once. Every call
// the framework makes on them is written to one event list.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/assets/AssetManager.h"
#include "core/managers/Manager.h"
#include "core/managers/ManagerDirector.h"
#include "core/signals/Signal.h"
#include "core/tween/LumoTween.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "places/dialogs/DialogController.h"
#include "places/dialogs/DialogManager.h"
#include "places/dialogs/DialogModule.h"
#include "places/widgets/CanvasControl.h"
#include "places/widgets/ScreenSafePanel.h"
#include "tests/places/PlacesTestKit.h"

// How a test screen behaves; set by its template.
struct TestScreenSetup {
    int InitFrames = 0;
    bool FailInit = false;
    // Fail the initialisation of the instance with this index only (-1: none).
    int FailInstance = -1;
    // Frames of one instance's initialisation (index, frames); overrides InitFrames.
    std::vector<std::pair<int, int>> InstanceInitFrames;
    bool AutoEnter = true;
    bool AutoExit = true;
    int32_t SortingOrder = 0;
    bool SafePanel = false;  // a child panel marked ScreenSafePanel, filling the screen
    std::vector<DialogController::ModuleTemplate> Modules;

    TestScreenSetup& InitIn(int frames) { InitFrames = frames; return *this; }
    TestScreenSetup& FailAt(int index) { FailInstance = index; return *this; }
    TestScreenSetup& InitOf(int index, int frames) { InstanceInitFrames.emplace_back(index, frames); return *this; }
    TestScreenSetup& ManualEnter() { AutoEnter = false; return *this; }
    TestScreenSetup& ManualExit() { AutoExit = false; return *this; }
    TestScreenSetup& Order(int32_t order) { SortingOrder = order; return *this; }
    TestScreenSetup& WithSafePanel() { SafePanel = true; return *this; }
    TestScreenSetup& WithModules(std::vector<DialogController::ModuleTemplate> modules) {
        Modules = std::move(modules);
        return *this;
    }
};

// A screen that writes "<Name>#<index> <call>" to the event list.
class DialogTestScreen : public DialogController {
public:
    std::vector<std::string>* Events = nullptr;
    int Index = 0;
    TestScreenSetup Setup;
    engine::Ref<engine::RectTransform> SafePanelRect;

    engine::Routine Initialize() override {
        Note("init");
        int frames = Setup.InitFrames;
        for (const auto& [index, count] : Setup.InstanceInitFrames)
            if (index == Index) frames = count;
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
        if (Setup.FailInit || Setup.FailInstance == Index) InitializationFailed("it was told to");
    }
    void Terminate() override { Note("terminate"); }
    void Enter() override {
        Note("enter");
        if (Setup.AutoEnter) Entered();
    }
    void Exit() override {
        Note("exit");
        if (Setup.AutoExit) Exited();
    }
    void SetData(std::shared_ptr<DialogSetUpData> data) override { Note(data ? "data" : "no data"); }

    void Note(const std::string& what) {
        if (Events != nullptr) Events->push_back(TypeName() + "#" + std::to_string(Index) + " " + what);
    }
};

// Distinct screen classes (each has its own id and template).
template <int N>
class DialogTestScreenN : public DialogTestScreen {};

class DialogTestModule : public DialogModule {
public:
    std::vector<std::string>* Events = nullptr;
    void Initialize() override {
        if (Events != nullptr) Events->push_back(Name + " init");
    }
    void Terminate() override {
        if (Events != nullptr) Events->push_back(Name + " terminate");
    }
};

class DialogFixture : public PlacesTestKit {
protected:
    DialogFixture() {
        Only({"AssetManager", "DialogManager"});
        ScreenSize(2048, 1536);
    }

    void SetUp() override {
        PlacesTestKit::SetUp();
        assets = Get<AssetManager>("AssetManager");
        dialogs = Get<DialogManager>("DialogManager");
        // A canvas template whose control has no canvas.
        engine::ContentCatalog::RegisterTemplate("CanvasWithoutCanvas", [](engine::Transform* parent) {
            engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>("CanvasWithoutCanvas", parent);
            object->AddComponent<CanvasControl>();
            return object;
        });
    }

    // Runs the dialog manager's initialisation; false when it did not end.
    bool StartDialogs() {
        engine::RoutineHandle handle = dialogs->StartRoutine(dialogs->BaseInitialize());
        for (int i = 0; i < 60 && !handle.IsDone(); ++i) engine_->Step();
        return handle.IsDone() && dialogs->InitState() == InitState::Initialized;
    }

    // The template of screen class T, keyed by its id.
    template <class T>
    void RegisterScreen(TestScreenSetup setup = {}) {
        const std::string id = DialogManager::ScreenId<T>();
        auto built = std::make_shared<int>(0);
        engine::ContentCatalog::RegisterTemplate(id, [this, id, setup, built](engine::Transform* parent) {
            engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>(id, parent);
            if (setup.SafePanel) {
                auto* panel = engine::RectTransform::Create("Safe", object->transform());
                panel->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
                panel->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
                panel->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
                panel->gameObject()->AddComponent<ScreenSafePanel>();
            }
            T* screen = object->AddComponent<T>();
            screen->Events = &events;
            screen->Index = (*built)++;
            screen->Setup = setup;
            screen->SortingOrder = setup.SortingOrder;
            screen->Modules = setup.Modules;
            if (setup.SafePanel) screen->SafePanelRect = engine::RectTransform::Of(object->transform()->GetChild(0));
            return object;
        });
    }

    // A module template named `name`; without a module component when `withModule` is false.
    DialogController::ModuleTemplate ModuleTemplate(const std::string& name, bool withModule = true) {
        return {name, [this, name, withModule](engine::Transform* parent) {
                    engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>(name, parent);
                    if (withModule) object->AddComponent<DialogTestModule>()->Events = &events;
                    return object;
                }};
    }

    // Live instances of screen class T (inactive ones included).
    template <class T>
    int Instances() const {
        int count = 0;
        for (T* screen : engine::Object::FindObjectsOfType<T>(true))
            if (!screen->gameObject()->IsDestroyPending()) ++count;
        return count;
    }

    // The canvas control of a canvas id, or nullptr when that canvas does not exist.
    CanvasControl* CanvasOf(const std::string& id) const {
        for (CanvasControl* control : engine::Object::FindObjectsOfType<CanvasControl>(true))
            if (control->Initialized() && control->ID() == id && !control->gameObject()->IsDestroyPending()) return control;
        return nullptr;
    }

    bool HasEvent(const std::string& event) const {
        for (const auto& e : events)
            if (e == event) return true;
        return false;
    }

    engine::LogCapture log;
    std::vector<std::string> events;
    AssetManager* assets = nullptr;
    DialogManager* dialogs = nullptr;
};

// Records the callbacks of one show request.
struct ShowProbe {
    int inits = 0;
    AsyncResult initResult = AsyncResult::None;
    DialogController* dialog = nullptr;
    int entries = 0;
    AsyncResult entered = AsyncResult::None;

    template <class T>
    DialogResult<T> OnInit() {
        return [this](AsyncResult result, T* made) {
            ++inits;
            initResult = result;
            dialog = made;
        };
    }
    DialogTransitionCallback OnEntered() {
        return [this](AsyncResult result) {
            ++entries;
            entered = result;
        };
    }
};

// Records a hide or remove callback.
struct ExitProbe {
    int calls = 0;
    AsyncResult result = AsyncResult::None;
    DialogTransitionCallback Callback() {
        return [this](AsyncResult r) {
            ++calls;
            result = r;
        };
    }
};
