/*
 * Builds the "Main" scene in code. BuildMainScene creates the shared services first, then the
 * managers, and the entry point last. BuildManagers files each manager by name in a table, from
 * which MakeSequence turns the name lists of MainSequence into the pointer groups that the
 * ManagerDirector receives. BuildEntryPoint makes the splash, title background and loading bar and
 * hands them to EntryPoint, which sets the managers going once the splash is over.
 * StartupManagerNames reads the same name lists without needing a built scene.
 */
#include "core/startup/MainScene.h"

#include <map>
#include <string>
#include <vector>

#include "collection/unlocks/ProgressEffects.h"
#include "collection/unlocks/UnlockManager.h"
#include "content/analytics/AnalyticsManager.h"
#include "content/analytics/MiniGameManager.h"
#include "content/analytics/SessionManager.h"
#include "content/assets/AssetManager.h"
#include "content/audio/MusicManager.h"
#include "content/audio/SoundManager.h"
#include "content/localization/LocalizationManager.h"
#include "content/saves/SaveManager.h"
#include "content/seasonal/SeasonalContentController.h"
#include "content/seasonal/SeasonalContentManager.h"
#include "content/tables/DataManager.h"
#include "core/input/CustomInputModule.h"
#include "core/input/InputManager.h"
#include "core/input/KeystrokeManager.h"
#include "content/audio/SoundPoolSource.h"
#include "core/managers/MainSequence.h"
#include "core/managers/ManagerDirector.h"
#include "core/startup/CacheCleaner.h"
#include "core/startup/EntryPoint.h"
#include "core/startup/StartManager.h"
#include "core/startup/TitleSeasons.h"
#include "core/tween/LumoTween.h"
#include "core/util/SceneLayers.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "hub/landing/LandingPets.h"
#include "painting/art/ArtOrganizer.h"
#include "pets/bubbles/PetBubbleManager.h"
#include "pets/bubbles/PetBubbleTemplates.h"
#include "pets/builder/PetBuilder.h"
#include "pets/builder/PetTemplates.h"
#include "places/devices/PermissionsManager.h"
#include "places/dialogs/DialogManager.h"
#include "places/framework/LocationManager.h"
#include "places/messages/ExitAppConfirm.h"
#include "places/onboarding/OnboardingManager.h"
#include "places/onboarding/feeding/OnBoardingManager.h"
#include "places/widgets/OrientationUtil.h"

namespace {

// Shorter than EntryPoint::kSplashTimeOut, which is 6.0, so a clip that plays through ends before
// the time-out cuts it off. Keep that order when changing either value.
constexpr float kSplashClipLength = 3.0f;

// Photos kept in the gallery; saving one more removes the oldest.
constexpr int kPhotoSaveLimit = 60;

using ManagerTable = std::map<std::string, ManagerBase*>;

// Gives the manager an object of its own below parent and files it under name. The name must match
// the spelling in the MainSequence groups exactly, or MakeSequence will not find it; using a name
// twice would replace the earlier entry. The returned pointer lets the caller configure the
// manager straight away, before its Awake.
template <class T>
T* AddManager(engine::Transform* parent, const char* name, ManagerTable& table) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    T* manager = object->AddComponent<T>();
    table[name] = manager;
    return manager;
}

// Keeps the order of the groups and of the names within each group, since that order is the
// sequence the director is given.
ManagerInitSequence MakeSequence(const std::vector<MainSequence::Group>& groups, const ManagerTable& table) {
    ManagerInitSequence sequence;
    for (const auto& data : groups) {
        ManagerInitGroup group;
        group.GroupName = data.Name;
        for (const char* name : data.Managers) {
            auto it = table.find(name);
            // A name without a manager in the table becomes a null entry and is not dropped, so
            // the group keeps its length and the positions of the other managers.
            group.Managers.emplace_back(it != table.end() ? it->second : nullptr);
        }
        sequence.Groups.push_back(std::move(group));
    }
    return sequence;
}

// The order of the AddManager calls sets the hierarchy, and with it the order of Awake. The order
// of initialisation and activation is separate and comes from MainSequence. A new manager
// therefore needs a call here as well as its name in those groups.
void BuildManagers() {
    ManagerDirector* director = engine::GameObject::Create("ManagerDirector")->AddComponent<ManagerDirector>();
    engine::Transform* parent = engine::GameObject::Create("Managers")->transform();
    ManagerTable table;
    AddManager<StartManager>(parent, "StartManager", table);
    // The set-up helpers here and below get the component as soon as it is created, so what they
    // configure is in place before Awake runs.
    MainSequence::SetUpInput(AddManager<InputManager>(parent, "InputManager", table));
    AddManager<KeystrokeManager>(parent, "KeystrokeManager", table);
    AddManager<AssetManager>(parent, "AssetManager", table);
    AddManager<DataManager>(parent, "DataManager", table);
    AddManager<SaveManager>(parent, "SaveManager", table)->PhotoSaveLimit = kPhotoSaveLimit;
    AddManager<AnalyticsManager>(parent, "AnalyticsManager", table);
    AddManager<SessionManager>(parent, "SessionManager", table);
    AddManager<MiniGameManager>(parent, "MiniGameManager", table);
    AddManager<LocalizationManager>(parent, "LocalizationManager", table);
    AddManager<SeasonalContentManager>(parent, "SeasonalContentManager", table);
    SoundPoolSource::SetUp(AddManager<SoundManager>(parent, "SoundManager", table));
    AddManager<MusicManager>(parent, "MusicManager", table);
    AddManager<PermissionsManager>(parent, "PermissionsManager", table);
    AddManager<DialogManager>(parent, "DialogManager", table);
    // Heard from while no place is loaded; the place manager switches it off while a place is.
    AddManager<LocationManager>(parent, "LocationManager", table)
        ->SetDefaultAudioListener(
            engine::GameObject::Create("DefaultAudioListener")->AddComponent<engine::AudioListener>());
    PetTemplates::SetUpBuilder(*AddManager<PetBuilder>(parent, "PetBuilder", table));
    PetBubbleTemplates::SetUpManager(*AddManager<PetBubbleManager>(parent, "PetBubbleManager", table));
    ProgressEffects::SetUp(*AddManager<UnlockManager>(parent, "UnlockManager", table));
    AddManager<ArtOrganizer>(parent, "ArtOrganizer", table);
    AddManager<OnboardingManager>(parent, "OnboardingManager", table);
    // This class and the one above differ in a single capital letter. They are separate types from
    // separate headers, and since the table's keys are case-sensitive, each keeps its own entry.
    AddManager<OnBoardingManager>(parent, "OnBoardingManager", table);
    // Both sequences are made from the finished table, so they point at the same manager objects.
    // A manager added after these two lines would appear in them as null.
    director->InitializationSequence = MakeSequence(MainSequence::InitializationGroups(), table);
    director->ActivationSequence = MakeSequence(MainSequence::ActivationGroups(), table);
}

// Everything made here hangs below the EntryPoint object. The component's references are filled in
// before its Awake runs, which matters because Awake already uses Splash, Loading, Background and
// Vid.
void BuildEntryPoint() {
    engine::GameObject* root = engine::GameObject::Create("EntryPoint");
    engine::Transform* parent = root->transform();

    auto* camera = engine::GameObject::Create("SplashCamera", parent)->AddComponent<engine::Camera>();

    engine::GameObject* splash = engine::GameObject::Create("Splash", parent);
    auto* video = splash->AddComponent<engine::VideoPlayer>();
    video->ClipLength = kSplashClipLength;
    video->PlayOnAwake = true;
    splash->SetActive(false);  // shown, and so played, by the entry point

    // Background and loading bar sit on their own overlay canvas.
    engine::Canvas* canvas = engine::Canvas::Create("SplashCanvas", engine::RenderMode::ScreenSpaceOverlay, 0, parent);
    auto* scaler = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
    // Sizes on this canvas are in units of a 2048 by 1536 screen, with width and height weighted
    // equally. On a 1024 by 768 screen the scale is 0.5, so the 1600-unit loading bar takes 800
    // pixels.
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(engine::Vector2(2048.0f, 1536.0f));
    scaler->SetMatchWidthOrHeight(0.5f);
    engine::Transform* canvasTransform = canvas->transform();

    engine::RectTransform* backgroundRect = engine::RectTransform::Create("Background", canvasTransform);
    // Anchors in opposite corners with a size delta of zero stretch the rectangle over the whole
    // canvas, whatever the screen's shape.
    backgroundRect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    backgroundRect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    backgroundRect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    auto* backgroundImage = backgroundRect->gameObject()->AddComponent<engine::Image>();
    backgroundImage->SetColor(engine::Color(0.36f, 0.75f, 0.92f, 1.0f));
    backgroundImage->SetRaycastTarget(false);  // decoration: touches pass through to the scene
    engine::GameObject* background = backgroundRect->gameObject();

    // The seasonal decorations lie over the background, full screen.
    engine::RectTransform* seasonalRect = engine::RectTransform::Create("SeasonalContent", canvasTransform);
    seasonalRect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    seasonalRect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    seasonalRect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    auto* seasonal = seasonalRect->gameObject()->AddComponent<SeasonalContentController>();
    AddTitleSeasons(*seasonal);

    // Created after the background and the decorations, and so drawn over both, because later
    // siblings on a canvas lie in front.
    engine::RectTransform* loadingRect = engine::RectTransform::Create("Loading", canvasTransform);
    // Both anchors are the same point, so the size delta is the bar's full size and not an
    // addition to a stretched area. The bar is centred across the screen, 15 percent of the way
    // up.
    loadingRect->SetAnchorMin(engine::Vector2(0.5f, 0.15f));
    loadingRect->SetAnchorMax(engine::Vector2(0.5f, 0.15f));
    loadingRect->SetSizeDelta(engine::Vector2(EntryPoint::kFillWidth, EntryPoint::kFillHeight));
    loadingRect->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.5f));
    engine::GameObject* loading = loadingRect->gameObject();
    engine::RectTransform* fill = engine::RectTransform::Create("Fill", loadingRect);
    fill->SetAnchorMin(engine::Vector2(0.0f, 0.5f));  // grows to the right from the bar's left end
    fill->SetAnchorMax(engine::Vector2(0.0f, 0.5f));
    fill->SetPivot(engine::Vector2(0.0f, 0.5f));
    // Starts with no width. EntryPoint widens it towards kFillWidth, which is also the width of
    // the bar, so at full progress the fill covers the bar exactly.
    fill->SetSizeDelta(engine::Vector2(0.0f, EntryPoint::kFillHeight));
    fill->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color(1.0f, 0.8f, 0.2f, 1.0f));
    engine::GameObject* pets = engine::GameObject::Create("LandingPets", parent);

    auto* entry = root->AddComponent<EntryPoint>();
    entry->Splash = splash;
    entry->Loading = loading;
    entry->LoadingFill = fill;
    entry->Cam = camera;
    entry->Vid = video;
    entry->Background = background;
    entry->Pets = pets->AddComponent<LandingPets>();
    entry->SeasonalContent = seasonal;
}

void BuildMainScene(engine::Scene&) {
    // Awake runs in hierarchy order once the scene is built: the director and the managers
    // exist before the entry point starts them. The tween engine comes first, so that its
    // running list is fresh before anything plays a set. The app's layer names come first of
    // all: scenes ask for layers by name.
    SceneLayers::Register();
    engine::GameObject::Create("LumoTween")->AddComponent<LumoTween>();
    engine::GameObject* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<CustomInputModule>();
    BuildManagers();
    engine::GameObject::Create("CacheCleaner")->AddComponent<CacheCleaner>();
    engine::GameObject::Create("ExitAppConfirm")->AddComponent<ExitAppConfirm>();
    engine::GameObject::Create("OrientationUtil")->AddComponent<OrientationUtil>();
    // Has to stay behind BuildManagers: with Manager::EditorAltStart set, EntryPoint's Awake goes
    // straight on to the director and the StartManager without waiting for a splash.
    BuildEntryPoint();
}

}  // namespace

// Flattens the initialisation groups into one list, in their order. The names come from
// MainSequence and not from the objects in the scene, so a name is listed whether or not a manager
// was added for it, and one that stood in two groups would appear twice.
std::vector<std::string> StartupManagerNames() {
    std::vector<std::string> names;
    for (const MainSequence::Group& group : MainSequence::InitializationGroups())
        for (const char* name : group.Managers) names.emplace_back(name);
    return names;
}

// Hands over the builder without calling it; no object of the scene is made at this point.
void RegisterMainScene() { engine::SceneManager::Register("Main", BuildMainScene); }
