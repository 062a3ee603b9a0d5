// A frame of the colouring place ("Coloring", today's page "page_01", colouring at once) while a
// 100-dab stroke of the shipped brush "12" paints, beside the same stroke's frame on the paint
// probe place "PaintProbe" (a painting stack of the colouring and sticker surfaces on white
// paper, with its three buttons), in the same run (target: within 1.2x, counter ratio_to_probe).
// Both places are opened through the place manager on the shipped assets at 1920 x 1080, and the
// stroke goes the same way in each: down, four points a frame, up, then the frames until the
// stroke has ended, handed to the place and its stack as the input service hands them. Each
// iteration is one such frame; strokes follow one another along the same line.
//
// The probe place lives with the runner, above this layer, so it is built here as the runner
// builds it.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "collection/unlocks/ProgressEffects.h"
#include "collection/unlocks/UnlockManager.h"
#include "content/analytics/AnalyticsManager.h"
#include "content/analytics/MiniGameManager.h"
#include "content/analytics/SessionManager.h"
#include "content/assets/AssetManager.h"
#include "content/audio/MusicManager.h"
#include "content/audio/SoundManager.h"
#include "content/audio/SoundPoolSource.h"
#include "content/inventory/BrushItem.h"
#include "content/localization/LocalizationManager.h"
#include "content/saves/SaveManager.h"
#include "content/tables/ColoringPagesData.h"
#include "content/tables/DataManager.h"
#include "core/managers/InitResult.h"
#include "core/managers/MainSequence.h"
#include "core/managers/Manager.h"
#include "core/managers/ManagerBase.h"
#include "core/managers/ManagerDirector.h"
#include "core/managers/ManagerInitSequence.h"
#include "core/tween/LumoTween.h"
#include "core/util/SceneLayers.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "painting/art/ArtOrganizer.h"
#include "painting/coloring/ColoringLocation.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/surfaces/BrushContext.h"
#include "painting/surfaces/ColoringSurface.h"
#include "painting/surfaces/SurfaceManager.h"
#include "painting/surfaces/SurfaceStack.h"
#include "places/dialogs/DialogManager.h"
#include "places/framework/ISurfaceManagerReference.h"
#include "places/framework/LocationManager.h"
#include "places/framework/LocationSceneTable.h"
#include "places/framework/LocationStandIn.h"
#include "places/onboarding/OnboardingManager.h"
#include "places/widgets/StandardButton.h"
#include "places/widgets/StandardButtonTemplate.h"

namespace {

using engine::Vector3;

constexpr int kDabs = 100;
constexpr int kFrames = 300;  // a repetition's frames: five seconds, short of the place's 60 s prompt

// ---- the probe place, as the runner builds it ----

class ProbePlace : public LocationStandIn, public ISurfaceManagerReference {
public:
    engine::Ref<::SurfaceManager> Surfaces;

    std::string Parent() const override { return "Lobby"; }
    engine::Ref<::SurfaceManager> SurfaceManager() const override { return Surfaces; }
    void Terminate() override {
        if (::SurfaceManager* surfaces = Surfaces.Get()) {
            if (ColoringAssets* assets = surfaces->Assets.Get()) assets->UnloadColoringAssets();
            surfaces->CleanUp();
        }
        LocationStandIn::Terminate();
    }

protected:
    engine::Routine Prepare() override {
        ::SurfaceManager* surfaces = Surfaces.Get();
        if (surfaces == nullptr) co_return;
        surfaces->Initialize();
        if (ColoringAssets* assets = surfaces->Assets.Get()) {
            engine::Routine load = assets->LoadColoringAssets(true, true, false);
            co_await load;
        }
    }
};

void BuildProbe(ProbePlace& probe) {
    BrushItem brush;
    brush.Id = "ProbeRound";
    brush.Size = 20.0f;
    brush.Spacing = 0.25f;
    probe.Surfaces = SurfaceStack::Build(false, brush);
    engine::Canvas* canvas = engine::Canvas::Create("PaintProbeCanvas");
    const char* names[] = {"ProbeSave", "ProbeSaveFreeDraw", "ProbeLoad"};
    for (int row = 0; row < 3; ++row) {
        StandardButton* button = StandardButtonTemplate::Build(names[row], canvas->transform(), StandardColor::Blue,
                                                               ButtonIcon::Custom, engine::Vector2(160.0f, 160.0f));
        engine::RectTransform* rect = engine::RectTransform::Of(button->transform());
        rect->SetAnchorMin(engine::Vector2(0.0f, 1.0f));
        rect->SetAnchorMax(engine::Vector2(0.0f, 1.0f));
        rect->SetAnchoredPosition(engine::Vector2(110.0f, -100.0f - 180.0f * static_cast<float>(row)));
    }
}

const bool kProbeRegistered = LocationSceneTable::Add<ProbePlace>(
    {.Scene = "PaintProbe", .DisableNavigation = true, .Background = engine::Color(0.95f, 0.95f, 0.95f, 1.0f)},
    [](ProbePlace& probe) { BuildProbe(probe); });

// ---- the app's managers of the colouring place ----

struct World {
    std::unique_ptr<engine::Engine> engine;
    std::string root;
    LocationManager* places = nullptr;
    ArtOrganizer* art = nullptr;
    bool ready = false;
    std::string scene;  // the place opened last

    World() {
        engine::LogCapture log;
        engine = std::make_unique<engine::Engine>();
        // The app's layer names, as its start registers them before any scene is built.
        SceneLayers::Register();
        engine::Screen::SetResolution(1920, 1080);
        root = (std::filesystem::temp_directory_path() / ("petapp_bench_coloring_" + std::to_string(::getpid()))).string();
        std::filesystem::remove_all(root);
        engine::Application::SetPersistentDataPath(root + "/data");
        engine::Application::SetStreamingAssetsPath(PETAPP_ASSETS_DIR);

        Manager::Wire<AnalyticsManager>();
        Manager::Wire<MiniGameManager>();
        Manager::Wire<SessionManager>();
        Manager::Wire<AssetManager>();
        Manager::Wire<MusicManager>();
        Manager::Wire<SoundManager>();
        Manager::Wire<LocalizationManager>();
        Manager::Wire<SaveManager>();
        Manager::Wire<DataManager>();
        Manager::Wire<DialogManager>();
        Manager::Wire<LocationManager>();
        Manager::Wire<OnboardingManager>();
        Manager::Wire<UnlockManager>();
        Manager::Wire<ArtOrganizer>();

        engine::GameObject::Create("LumoTween")->AddComponent<LumoTween>();
        auto* director = engine::GameObject::Create("ManagerDirector")->AddComponent<ManagerDirector>();
        engine::Transform* managers = engine::GameObject::Create("Managers")->transform();
        std::map<std::string, ManagerBase*> built;
        auto add = [&](const char* name, auto* tag, auto setUp) {
            using T = std::remove_pointer_t<decltype(tag)>;
            T* manager = engine::GameObject::Create(name, managers)->AddComponent<T>();
            setUp(manager);
            built[name] = manager;
            return manager;
        };
        auto none = [](auto*) {};
        add("AssetManager", static_cast<AssetManager*>(nullptr), none);
        add("DataManager", static_cast<DataManager*>(nullptr), none);
        add("SaveManager", static_cast<SaveManager*>(nullptr), none);
        add("AnalyticsManager", static_cast<AnalyticsManager*>(nullptr), none);
        add("SessionManager", static_cast<SessionManager*>(nullptr), none);
        add("MiniGameManager", static_cast<MiniGameManager*>(nullptr), none);
        add("LocalizationManager", static_cast<LocalizationManager*>(nullptr), none);
        add("SoundManager", static_cast<SoundManager*>(nullptr), [](SoundManager* sound) { SoundPoolSource::SetUp(sound); });
        add("MusicManager", static_cast<MusicManager*>(nullptr), none);
        add("DialogManager", static_cast<DialogManager*>(nullptr), none);
        places = add("LocationManager", static_cast<LocationManager*>(nullptr), [](LocationManager* manager) {
            manager->SetDefaultAudioListener(
                engine::GameObject::Create("DefaultAudioListener")->AddComponent<engine::AudioListener>());
        });
        add("OnboardingManager", static_cast<OnboardingManager*>(nullptr), none);
        add("UnlockManager", static_cast<UnlockManager*>(nullptr), [](UnlockManager* unlocks) { ProgressEffects::SetUp(*unlocks); });
        art = add("ArtOrganizer", static_cast<ArtOrganizer*>(nullptr), none);

        auto sequence = [&built](const std::vector<MainSequence::Group>& rows) {
            ManagerInitSequence out;
            for (const MainSequence::Group& row : rows) {
                ManagerInitGroup group;
                group.GroupName = row.Name;
                for (const char* name : row.Managers)
                    if (auto it = built.find(name); it != built.end()) group.Managers.emplace_back(it->second);
                if (!group.Managers.empty()) out.Groups.push_back(std::move(group));
            }
            return out;
        };
        director->InitializationSequence = sequence(MainSequence::InitializationGroups());
        director->ActivationSequence = sequence(MainSequence::ActivationGroups());
        director->RegisterManagers();
        auto result = std::make_shared<std::optional<InitResult>>();
        director->StartRoutine(director->InitializeManagers([result](InitResult r, const std::string&) { *result = r; }));
        for (int i = 0; i < 600 && !result->has_value(); ++i) engine->Step();
        ready = *result == InitResult::Success;

        // Today's page: the art organizer's catalogue holds "page_01" only.
        ColoringPagesData table;
        if (const ColoringPagesData* shipped = Manager::DataManager() ? Manager::DataManager()->GetData<ColoringPagesData>() : nullptr)
            for (const ColoringPageData& row : shipped->Pages)
                if (row.Id == "page_01") table.Pages.push_back(row);
        ready = ready && !table.Pages.empty();
        art->LoadPages(&table);
        UnlockManager::SetColoringPages({[] {
                                             const ArtOrganizer* pages = Manager::ArtOrganizer();
                                             return pages != nullptr ? pages->GetColoringPageCount() : 0;
                                         },
                                         [](int index) {
                                             const ArtOrganizer* pages = Manager::ArtOrganizer();
                                             return pages != nullptr ? pages->GetPageIdAtIndex(index) : std::string();
                                         }});
        if (!ready)
            for (const std::string& line : log.Texts()) std::fprintf(stderr, "%s\n", line.c_str());
        std::atexit([] { std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                                     ("petapp_bench_coloring_" + std::to_string(::getpid()))); });
    }

    bool Settled() const { return places->StateName() == "Ready" && !places->CurrentTransition(); }

    // Opens the place and lets it settle; its stack's colouring surface on brush "12", or null.
    ColoringSurface* Open(const std::string& name) {
        if (scene != name) {
            scene = name;
            places->GoTo(name);
            for (int i = 0; i < 900 && !Settled(); ++i) engine->Step();
            for (int i = 0; i < 60; ++i) engine->Step();
        }
        SurfaceManager* stack = Stack();
        if (!Settled() || stack == nullptr || stack->Coloring.Get() == nullptr) return nullptr;
        stack->Coloring->HandleBrushChange("12");
        engine->Step();
        BrushContext* brush = stack->Coloring->CurrentBrushContext();
        return brush != nullptr && brush->Brush.Id == "12" ? stack->Coloring.Get() : nullptr;
    }
    SurfaceManager* Stack() const {
        const auto* owner = dynamic_cast<const ISurfaceManagerReference*>(places->GetCurrentLocationController());
        return owner != nullptr ? owner->SurfaceManager().Get() : nullptr;
    }
};

World& TheWorld() {
    static World* world = new World();
    return *world;
}

// One stroke of kDabs dabs of the brush along y = 0 of the canvas (at 1.8 pixels a unit, points
// about 2 units apart), fed a frame at a time.
class Stroke {
public:
    Stroke(World& world, ColoringSurface& surface) : _world(world), _surface(surface) {
        const BrushItem& brush = surface.CurrentBrushContext()->Brush;
        const float length = (kDabs - 1) * brush.Size * brush.Spacing;
        for (float x = 0.0f; x <= length + 1e-3f; x += 2.0f)
            _points.emplace_back(960.0f + 1.8f * (-length * 0.5f + x), 540.0f, 0.0f);
    }

    // The input of one frame, then the frame.
    void Frame() {
        SurfaceManager* stack = _world.Stack();
        if (_next == 0) {
            _dabsAtDown = _surface.CurrentBrushContext()->DabCount;
            if (auto* place = _world.places->GetCurrentLocation<ColoringLocation>()) place->OnDown(_points.front());
            stack->OnDown(_points.front());
            _next = 1;
        }
        const size_t last = _points.size() - 1;
        for (int i = 0; i < 4 && _next < last; ++i) stack->OnUpdate(_points[_next++]);
        if (_next == last) {
            stack->OnUp(_points[last]);
            ++_next;
        }
        _world.engine->Step();
        if (_next > last && !_surface.StrokeStarted()) {
            _next = 0;
            ++_strokes;
            // The count restarts at a snapshot; such a stroke is left out of the mean.
            const int64_t dabs = _surface.CurrentBrushContext()->DabCount - _dabsAtDown;
            if (dabs > 0) {
                _dabs += dabs;
                ++_counted;
            }
        }
    }
    // Plays the stroke under way to its end.
    void Finish() {
        for (int i = 0; i < 400 && _next != 0; ++i) Frame();
    }
    int Strokes() const { return _strokes; }
    double DabsPerStroke() const { return _counted > 0 ? static_cast<double>(_dabs) / _counted : 0.0; }

private:
    World& _world;
    ColoringSurface& _surface;
    std::vector<Vector3> _points;
    size_t _next = 0;
    int _strokes = 0;
    int64_t _dabsAtDown = 0;
    int64_t _dabs = 0;
    int _counted = 0;
};

double g_probeFrame = 0.0;  // seconds of the probe's last repetition's frame

// Times kFrames frames of strokes on the scene; the seconds a frame.
double Frames(benchmark::State& state, const std::string& scene) {
    World& world = TheWorld();
    ColoringSurface* surface = world.ready ? world.Open(scene) : nullptr;
    if (surface == nullptr) {
        state.SkipWithError(("the place " + scene + " did not open with brush 12").c_str());
        return 0.0;
    }
    Stroke stroke(world, *surface);
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        stroke.Frame();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    stroke.Finish();
    state.counters["strokes"] = stroke.Strokes();
    state.counters["dabs_per_stroke"] = stroke.DabsPerStroke();
    return seconds / static_cast<double>(state.iterations());
}

// The CSV report wants every counter in every row: the probe's ratio is 1.
void BM_ProbeStrokeFrame(benchmark::State& state) {
    g_probeFrame = Frames(state, "PaintProbe");
    state.counters["ratio_to_probe"] = g_probeFrame > 0.0 ? 1.0 : 0.0;
}

void BM_ColoringStrokeFrame(benchmark::State& state) {
    const double frame = Frames(state, ColoringLocation::kLocationName);
    state.counters["ratio_to_probe"] = g_probeFrame > 0.0 ? frame / g_probeFrame : 0.0;
}

BENCHMARK(BM_ProbeStrokeFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColoringStrokeFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
