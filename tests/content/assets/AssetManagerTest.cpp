// The asset manager over the catalogue: labels loaded once and released by name, single
// loads, template instances and the sprite atlases chosen for the device.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/RectTransform.h"
#include "tests/content/ManagerFixture.h"

using engine::ContentCatalog;
using engine::SpriteAtlas;
using engine::TextAsset;
using Texts = std::vector<std::shared_ptr<TextAsset>>;

namespace {

// A component the templates below carry, or not.
class Marker : public engine::Component {};

// What a label load reported. The calls are counted, so a callback that never comes and one that
// comes twice both show.
struct LabelResult {
    int calls = 0;
    AsyncResult result = AsyncResult::None;
    Texts assets;
};

// The callback keeps a reference to out, so the LabelResult must live until the routine has ended.
AssetManager::LoadLabelCallback<TextAsset> Record(LabelResult& out) {
    return [&out](AsyncResult result, Texts assets) {
        ++out.calls;
        out.result = result;
        out.assets = std::move(assets);
    };
}

}  // namespace

class AssetManagerTest : public ManagerFixture {
protected:
    void SetUp() override {
        // The base makes the engine and an empty catalogue first. The two texts are added
        // afterwards and are the only assets under "Misc".
        ManagerFixture::SetUp();
        ContentCatalog::RegisterText("Misc_A", "a", {"Misc"});
        ContentCatalog::RegisterText("Misc_B", "b", {"Misc"});
    }
};

TEST_F(AssetManagerTest, InitializeEndsWithTheCatalogueReady) {
    engine::LogCapture log;
    // Initialises the asset manager and then the data manager. Many tests below load without this
    // step, as their assets are registered in code.
    ASSERT_TRUE(StartUp());
    EXPECT_EQ(assets_->InitState(), InitState::Initialized);
    EXPECT_TRUE(ContentCatalog::IsInitialized());
    EXPECT_TRUE(log.Contains("[AssetMgr] Initialize"));
}

TEST_F(AssetManagerTest, ALabelIsLoadedOnceAndAnsweredAtOnceAfterwards) {
    LabelResult first, second;
    engine::LogCapture log;
    ASSERT_TRUE(Run(assets_, assets_->LoadLabel<TextAsset>("Misc", Record(first))));
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(first.result, AsyncResult::Succeeded);
    ASSERT_EQ(first.assets.size(), 2u);
    EXPECT_TRUE(log.Contains("Load Label: Misc Complete!"));

    // The second load calls back within StartRoutine, before any frame passes.
    assets_->StartRoutine(assets_->LoadLabel<TextAsset>("Misc", Record(second)));
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(second.result, AsyncResult::Succeeded);
    // Compares the pointers, so the second answer must hold the very same objects and not equal
    // copies.
    EXPECT_EQ(second.assets, first.assets);
    EXPECT_TRUE(log.Contains("the Label group: Misc has already been loaded."));
    // The repeated request was answered without taking another reference, so a single release is
    // enough.
    EXPECT_EQ(ContentCatalog::ReferenceCount("Misc_A"), 1);
}

TEST_F(AssetManagerTest, ASecondLoadOfALoadingLabelWaitsForTheSameLoad) {
    LabelResult first, second;
    auto a = assets_->StartRoutine(assets_->LoadLabel<TextAsset>("Misc", Record(first)));
    auto b = assets_->StartRoutine(assets_->LoadLabel<TextAsset>("Misc", Record(second)));
    // The label is still loading, so the second request must not be answered yet, neither with an
    // empty list nor with a failure.
    EXPECT_EQ(second.calls, 0);
    for (int i = 0; i < 5 && !(a.IsDone() && b.IsDone()); ++i) engine_->Step();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(second.assets, first.assets);
    EXPECT_EQ(ContentCatalog::ReferenceCount("Misc_A"), 1);  // one group load
}

TEST_F(AssetManagerTest, ReleaseLabelReturnsTheNamesOnce) {
    // No callback is given. The label still counts as loaded and has to be released.
    ASSERT_TRUE(Run(assets_, assets_->LoadLabel<TextAsset>("Misc", {})));
    engine::LogCapture log;
    EXPECT_EQ(assets_->ReleaseLabel<TextAsset>("Misc"), (std::vector<std::string>{"Misc_A", "Misc_B"}));
    EXPECT_TRUE(log.Contains("The label: Misc has been unloaded."));
    // Releasing the label gives back every asset that was loaded through it, not just the label's
    // entry.
    EXPECT_EQ(ContentCatalog::LoadedCount(), 0);
    EXPECT_FALSE(assets_->IsLabelLoaded("Misc"));

    // A second release returns an empty list and leaves a log line, so a caller need not check
    // first.
    EXPECT_TRUE(assets_->ReleaseLabel<TextAsset>("Misc").empty());
    EXPECT_TRUE(log.Contains("The label: Misc has not been loaded and cannot be released."));
}

TEST_F(AssetManagerTest, AFailedLabelIsForgottenAndStartsOverNextTime) {
    LabelResult failed, retried;
    engine::LogCapture log;
    // The routine ends normally even when the load fails, so Run returns true. The failure is
    // reported only through the callback.
    ASSERT_TRUE(Run(assets_, assets_->LoadLabel<TextAsset>("Lobby", Record(failed))));
    EXPECT_EQ(failed.calls, 1);
    EXPECT_EQ(failed.result, AsyncResult::Failed);
    EXPECT_TRUE(failed.assets.empty());
    EXPECT_TRUE(log.Contains("The Label Group: Lobby was not successfully loaded."));
    EXPECT_FALSE(assets_->IsLabelLoaded("Lobby"));

    // The label gets its first asset only now. Had the manager kept the failed label, the retry
    // would be answered from it and never see this asset.
    ContentCatalog::RegisterText("Lobby_Door", "door", {"Lobby"});
    ASSERT_TRUE(Run(assets_, assets_->LoadLabel<TextAsset>("Lobby", Record(retried))));
    EXPECT_EQ(retried.result, AsyncResult::Succeeded);
    EXPECT_FALSE(log.Contains("the Label group: Lobby has already been loaded."));
}

TEST_F(AssetManagerTest, SingleLoadsAndUnloads) {
    int calls = 0;
    std::shared_ptr<TextAsset> loaded;
    AsyncResult outcome = AsyncResult::None;
    // One callback serves both loads, so outcome and loaded hold the latest answer, while calls
    // counts them all.
    auto callback = [&](AsyncResult result, std::shared_ptr<TextAsset> asset) {
        ++calls;
        outcome = result;
        loaded = std::move(asset);
    };
    engine::LogCapture log;
    assets_->LoadAsset<TextAsset>("Nope", callback);
    // The answer to a single load is looked for after a frame has passed, for a failed load as
    // well as for a good one.
    engine_->Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(outcome, AsyncResult::Failed);
    EXPECT_EQ(loaded, nullptr);
    EXPECT_TRUE(log.Contains("[AssetMgr] Load Operation Failed"));

    auto handle = assets_->LoadAsset<TextAsset>("Misc_A", callback);
    engine_->Step();
    EXPECT_EQ(outcome, AsyncResult::Succeeded);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(ContentCatalog::ReferenceCount("Misc_A"), 1);
    // Unloads by the asset itself; further down the same is done by the handle that LoadAsset
    // returned. The two ways write different log lines.
    assets_->Unload(loaded);
    EXPECT_TRUE(log.Contains("Releasing Loaded Asset: Misc_A"));
    // loaded still points to the asset here. The catalogue's count is its own and does not follow
    // the shared pointers that are held elsewhere.
    EXPECT_EQ(ContentCatalog::ReferenceCount("Misc_A"), 0);

    auto again = assets_->LoadAsset<TextAsset>("Misc_B", {});
    engine_->Step();
    assets_->Unload(again);
    EXPECT_TRUE(log.Contains("Release Loaded Asset: "));
    EXPECT_EQ(ContentCatalog::LoadedCount(), 0);

    // An empty reference does nothing and logs nothing.
    log.Clear();
    assets_->Unload(std::shared_ptr<TextAsset>());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AssetManagerTest, TemplatesAreCreatedPlacedAndReported) {
    // Three templates for three outcomes: one without the Marker, one with it, and one whose
    // transform is a RectTransform. Each receives the parent and creates its object below it.
    ContentCatalog::RegisterTemplate("Plain", [](engine::Transform* parent) {
        return engine::GameObject::Create("Plain", parent);
    });
    ContentCatalog::RegisterTemplate("Marked", [](engine::Transform* parent) {
        engine::GameObject* object = engine::GameObject::Create("Marked", parent);
        object->AddComponent<Marker>();
        return object;
    });
    ContentCatalog::RegisterTemplate("Panel", [](engine::Transform* parent) {
        return engine::RectTransform::Create("Panel", parent)->gameObject();
    });
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    // Moves the parent away from the origin, so that local and world positions differ. The check
    // for x = 1 below shows that the given position is local: taken as a world position, it would
    // give 1 - 5 = -4.
    parent->transform()->SetPosition(engine::Vector3(5, 0, 0));

    struct Outcome {
        AsyncResult result = AsyncResult::None;
        Marker* component = nullptr;
        int calls = 0;
    };
    // Makes a callback for one Outcome by reference, so the Outcome must outlive the routine that
    // calls it.
    auto record = [](Outcome& out) {
        return [&out](AsyncResult result, Marker* component) {
            ++out.calls;
            out.result = result;
            out.component = component;
        };
    };

    Outcome marked, plain, missing;
    // The last argument is false, which leaves the new object inactive, as checked below. The
    // other calls leave it out.
    ASSERT_TRUE(Run(assets_, assets_->Instantiate<Marker>("Marked", engine::Vector3(1, 2, 3), parent->transform(),
                                                          record(marked), false)));
    EXPECT_EQ(marked.calls, 1);
    EXPECT_EQ(marked.result, AsyncResult::Succeeded);
    ASSERT_NE(marked.component, nullptr);
    EXPECT_FALSE(marked.component->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(marked.component->transform()->localPosition().x, 1.0f);

    // A template without the component: Failed and nothing, and the object stays.
    ASSERT_TRUE(Run(assets_, assets_->Instantiate<Marker>("Plain", engine::Vector3(), parent->transform(), record(plain))));
    EXPECT_EQ(plain.calls, 1);
    EXPECT_EQ(plain.result, AsyncResult::Failed);
    EXPECT_EQ(plain.component, nullptr);
    EXPECT_NE(parent->transform()->Find("Plain"), nullptr);

    engine::LogCapture log;
    // Nothing is registered under this key, so no object is made. This differs from "Plain", where
    // the object exists and only its component is missing.
    ASSERT_TRUE(Run(assets_, assets_->Instantiate<Marker>("Ghost", engine::Vector3(), nullptr, record(missing))));
    EXPECT_EQ(missing.calls, 1);
    EXPECT_EQ(missing.result, AsyncResult::Failed);
    EXPECT_TRUE(log.Contains("[AssetMgr] Instantiate Operation Failed for Asset: Ghost"));

    // A UI object takes the position as its anchored position.
    engine::GameObject* panel = nullptr;
    // Asks for the base class, as the test only wants to reach the object. The callback handles a
    // null component, so a failure shows in the ASSERT below and not as a crash.
    ASSERT_TRUE(Run(assets_, assets_->Instantiate<engine::Component>(
                                 "Panel", engine::Vector3(7, 8, 9), parent->transform(),
                                 [&panel](AsyncResult, engine::Component* c) { panel = c ? c->gameObject() : nullptr; })));
    ASSERT_NE(panel, nullptr);
    auto* rect = dynamic_cast<engine::RectTransform*>(panel->transform());
    ASSERT_NE(rect, nullptr);
    // Only x and y are checked, because an anchored position is two-dimensional; the log line
    // still shows all three values.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 7.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 8.0f);
    EXPECT_TRUE(log.Contains("Set UI Object to: (7.00, 8.00, 9.00)"));

    // Marked, Plain and Panel make 3. Plain counts although it was reported as Failed, and Ghost
    // does not, as it was never created.
    EXPECT_EQ(ContentCatalog::InstanceCount(), 3);
    assets_->Destroy(panel);
    // A frame is stepped after Destroy before the count and the parent are looked at.
    engine_->Step();
    EXPECT_EQ(ContentCatalog::InstanceCount(), 2);
    EXPECT_EQ(parent->transform()->Find("Panel"), nullptr);
}

TEST_F(AssetManagerTest, ValidateKeyTellsKnownKeys) {
    std::vector<bool> answers;
    // Both an asset's name and a label count as known keys. Each routine ends before the next
    // begins, so the answers come in the order of the keys.
    for (const char* key : {"Misc_A", "Misc", "Unknown"})
        ASSERT_TRUE(Run(assets_, assets_->ValidateKey(key, [&answers](bool known) { answers.push_back(known); })));
    EXPECT_EQ(answers, (std::vector<bool>{true, true, false}));
}

TEST_F(AssetManagerTest, AtlasDefinitionFollowsMemoryAndScreenWidth) {
    struct Case {
        int memory;
        int width;
        const char* suffix;
    };
    // "-HD" needs more than 1024 MB of memory and a width of more than 1920 px, both at once. The
    // values on the limits still give "-SD", and 1025 MB with 1921 px is the smallest pair that
    // gives "-HD". The height stays at 1200 throughout.
    for (const Case& c : {Case{2048, 1920, "-SD"}, Case{2048, 2560, "-HD"}, Case{1024, 2560, "-SD"},
                          Case{1024, 1920, "-SD"}, Case{1025, 1921, "-HD"}}) {
        engine::SystemInfo::SetSystemMemorySize(c.memory);
        engine::Screen::SetResolution(c.width, 1200);
        EXPECT_EQ(AssetManager::AtlasKey("Habitat"), std::string("Assets/SpriteAtlases/Habitat") + c.suffix + ".spriteatlas")
            << c.memory << " MB, " << c.width << " px";
    }
}

TEST_F(AssetManagerTest, TwoRequestsForOneTagLoadOnceAndBindTheSameAtlas) {
    ASSERT_TRUE(StartUp());
    // 2048 MB and 2560 px choose the "-HD" definition, the only one registered below.
    engine::SystemInfo::SetSystemMemorySize(2048);
    engine::Screen::SetResolution(2560, 1600);
    // Counts how often the catalogue has to build the atlas.
    int made = 0;
    ContentCatalog::RegisterAsset<SpriteAtlas>("Assets/SpriteAtlases/UI-HD.spriteatlas", [&made]() {
        ++made;
        return std::make_shared<SpriteAtlas>("UI");
    });

    engine::LogCapture log;
    std::vector<std::shared_ptr<SpriteAtlas>> bound;
    auto bind = [&bound](std::shared_ptr<SpriteAtlas> atlas) { bound.push_back(std::move(atlas)); };
    assets_->RequestAtlas("UI", bind);
    EXPECT_TRUE(engine::SpriteAtlasManager::RequestAtlas("UI"));  // through the engine's request
    assets_->RequestAtlas("UI", bind);
    // Three requests make one pending load. The second and third are logged as already cached
    // although the atlas has not arrived yet, so "cached" here includes one that is still loading.
    EXPECT_EQ(assets_->LoadCount(), 1);
    EXPECT_EQ(log.Count("Tag: Assets/SpriteAtlases/UI-HD.spriteatlas already cached."), 2);

    auto waiting = assets_->StartRoutine(assets_->WaitForAtlases());
    // With a load pending, the routine has to wait for later frames. NothingPendingOrLoaded below
    // shows the other case, where it ends at once.
    EXPECT_FALSE(waiting.IsDone());
    for (int i = 0; i < 5 && !waiting.IsDone(); ++i) engine_->Step();
    EXPECT_TRUE(waiting.IsDone());
    EXPECT_EQ(assets_->LoadCount(), 0);
    EXPECT_EQ(made, 1);
    // Only the two requests made with bind add to this list. The engine's own request is answered
    // through SpriteAtlasManager, checked below.
    ASSERT_EQ(bound.size(), 2u);
    EXPECT_NE(bound[0], nullptr);
    EXPECT_EQ(bound[0], bound[1]);
    EXPECT_EQ(engine::SpriteAtlasManager::GetBoundAtlas("UI"), bound[0]);
    EXPECT_TRUE(log.Contains("Tag: Assets/SpriteAtlases/UI-HD.spriteatlas Load Time: "));
    // One reference for all three requests, so the single unload below brings it to 0.
    EXPECT_EQ(ContentCatalog::ReferenceCount("Assets/SpriteAtlases/UI-HD.spriteatlas"), 1);

    assets_->UnloadAtlases();
    EXPECT_TRUE(log.Contains("Unload Atlases Called: 1"));
    EXPECT_EQ(assets_->AtlasCount(), 0);
    EXPECT_EQ(ContentCatalog::ReferenceCount("Assets/SpriteAtlases/UI-HD.spriteatlas"), 0);
    // The test holds two shared pointers to the atlas. They are dropped before the lookup, so that
    // nothing here keeps the atlas alive.
    bound.clear();
    EXPECT_EQ(engine::SpriteAtlasManager::GetBoundAtlas("UI"), nullptr);  // asked for again on the next draw
}

TEST_F(AssetManagerTest, NothingPendingOrLoaded) {
    // Ends in the same frame.
    EXPECT_TRUE(assets_->StartRoutine(assets_->WaitForAtlases()).IsDone());
    engine::LogCapture log;
    // With nothing loaded, unloading still writes its summary line with a count of 0, and the
    // check on the number of lines shows that it logs nothing else.
    assets_->UnloadAtlases();
    EXPECT_TRUE(log.Contains("Unload Atlases Called: 0"));
    EXPECT_EQ(log.Lines().size(), 1u);
}
