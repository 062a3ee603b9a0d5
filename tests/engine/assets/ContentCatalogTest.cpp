// The content catalogue: manifest entries, loads finishing in the next update, reference
// counts shared between loads and labels, and failures that never throw.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/ContentCatalog.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

using engine::AssetHandle;
using engine::AsyncOperationStatus;
using engine::ContentCatalog;
using engine::Files;
using engine::TextAsset;
using TextList = std::vector<std::shared_ptr<TextAsset>>;

namespace {

// The catalogue is static and shared by the whole process, so each test resets it before and
// after. Every test gets its own folder with a small manifest, in which two entries are meant to
// fail: Gone has no file on disk and Picture has a kind that no loader takes.
class ContentCatalogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ContentCatalog::Reset();
        // The process id and the test's name keep tests that run at the same time in different
        // processes out of each other's files.
        root_ = (std::filesystem::temp_directory_path() /
                 ("petapp_catalog_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                    .string();
        // Clears what a run that ended early under the same name may have left.
        std::filesystem::remove_all(root_);
        Write("Data/A.json", "alpha");
        Write("Data/B.json", "beta");
        Write("Other/C.txt", "gamma");
        Write("manifest.json", R"({"assets": [
            {"key": "A", "kind": "text", "file": "Data/A.json", "labels": ["Data"]},
            {"key": "Tables/B", "kind": "text", "file": "Data/B.json", "labels": ["Data", "Extra"]},
            {"key": "C", "kind": "text", "file": "Other/C.txt"},
            {"key": "Gone", "kind": "text", "file": "Data/Gone.json", "labels": ["Broken"]},
            {"key": "Picture", "kind": "model", "file": "Data/P.png", "labels": ["Data"]}
        ]})");
        ASSERT_TRUE(ContentCatalog::LoadManifest(root_));
    }
    void TearDown() override {
        ContentCatalog::Reset();
        // One test points the streaming assets path into this folder, which is deleted next; the
        // reset undoes that for the tests that follow.
        engine::Application::Reset();
        std::filesystem::remove_all(root_);
    }
    void Write(const std::string& file, const std::string& text) {
        // A failed ASSERT leaves only this helper, not the test that called it; the test is still
        // marked as failed.
        ASSERT_TRUE(Files::WriteAllText(Files::Combine(root_, file), text));
    }
    std::string root_;
};

}  // namespace

TEST_F(ContentCatalogTest, ALoadFinishesInTheNextUpdateAndSharesTheAsset) {
    // Asking only queues the load. Status and result change in Update, so every test calls it, or
    // steps an engine, before looking at a result.
    auto first = ContentCatalog::LoadAssetAsync<TextAsset>("Tables/B");
    EXPECT_FALSE(first.IsDone());
    EXPECT_EQ(first.Status(), AsyncOperationStatus::None);
    EXPECT_EQ(ContentCatalog::PendingCount(), 1);
    ContentCatalog::Update();
    ASSERT_TRUE(first.IsDone());
    EXPECT_EQ(first.Status(), AsyncOperationStatus::Succeeded);
    ASSERT_NE(first.Result(), nullptr);
    EXPECT_EQ(first.Result()->Name(), "B");
    EXPECT_EQ(first.Result()->Text(), "beta");
    EXPECT_EQ(ContentCatalog::ReferenceCount("Tables/B"), 1);

    // A second load of the same key returns the same object and adds one to its count, so each
    // load needs a release of its own.
    auto second = ContentCatalog::LoadAssetAsync<TextAsset>("Tables/B");
    ContentCatalog::Update();
    EXPECT_EQ(second.Result(), first.Result());
    EXPECT_EQ(ContentCatalog::ReferenceCount("Tables/B"), 2);

    ContentCatalog::Release(first);
    EXPECT_EQ(ContentCatalog::ReferenceCount("Tables/B"), 1);
    EXPECT_FALSE(first.IsValid());
    std::shared_ptr<TextAsset> asset = second.Result();
    // The asset itself can be released instead of a handle. This takes the last reference, so the
    // catalogue forgets the asset and the second handle turns empty, while the local pointer still
    // keeps the object alive.
    EXPECT_TRUE(ContentCatalog::Release(asset));
    EXPECT_EQ(ContentCatalog::ReferenceCount("Tables/B"), 0);
    EXPECT_EQ(ContentCatalog::LoadedCount(), 0);
    EXPECT_EQ(second.Result(), nullptr);  // a released handle keeps nothing

    // Releasing again only warns.
    engine::LogCapture log;
    // One warning for a handle that is no longer valid and one for an asset the catalogue no
    // longer holds. Neither may push the count below 0.
    ContentCatalog::Release(first);
    EXPECT_FALSE(ContentCatalog::Release(asset));
    EXPECT_EQ(log.Count("[Catalog]"), 2);
    EXPECT_EQ(ContentCatalog::ReferenceCount("Tables/B"), 0);
}

TEST_F(ContentCatalogTest, AnAssetIsReleasedByItselfAfterItsHandleIsDropped) {
    std::shared_ptr<TextAsset> asset;
    {
        auto handle = ContentCatalog::LoadAssetAsync<TextAsset>("A");
        // The callback keeps the result, since the handle ends with this block. Dropping a handle
        // neither stops the load nor gives back its reference; that takes a Release.
        handle.Completed([&asset](const AssetHandle<std::shared_ptr<TextAsset>>& done) { asset = done.Result(); });
    }
    ContentCatalog::Update();
    // A further update shows that the reference is not given back later either.
    ContentCatalog::Update();
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(ContentCatalog::ReferenceCount("A"), 1);
    EXPECT_TRUE(ContentCatalog::Release(asset));
    EXPECT_EQ(ContentCatalog::ReferenceCount("A"), 0);
}

TEST_F(ContentCatalogTest, FailedLoadsEndFailedWithNothing) {
    struct Case {
        const char* key;
        const char* why;
    };
    // The three ways to fail: a key nobody registered, an entry whose file is missing, and a kind
    // without a loader. The reason is found both in the handle and in the log.
    for (const Case& c : {Case{"Missing", "Unknown key: Missing"}, Case{"Gone", "Cannot load Gone"},
                          Case{"Picture", "no loader for the kind \"model\""}}) {
        SCOPED_TRACE(c.key);
        engine::LogCapture log;
        auto handle = ContentCatalog::LoadAssetAsync<TextAsset>(c.key);
        ContentCatalog::Update();
        EXPECT_TRUE(handle.IsDone());
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
        EXPECT_EQ(handle.Result(), nullptr);
        EXPECT_NE(handle.Error().find(c.why), std::string::npos) << handle.Error();
        EXPECT_TRUE(log.Contains(c.why));
        ContentCatalog::Release(handle);
    }
    EXPECT_EQ(ContentCatalog::LoadedCount(), 0);

    // A key of another type fails too.
    auto wrong = ContentCatalog::LoadAssetAsync<int>("A");
    ContentCatalog::Update();
    EXPECT_EQ(wrong.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(ContentCatalog::ReferenceCount("A"), 0);
}

TEST_F(ContentCatalogTest, LabelLoadsHoldAReferenceOnEachAsset) {
    auto single = ContentCatalog::LoadAssetAsync<TextAsset>("A");
    auto group = ContentCatalog::LoadAssetsAsync<TextAsset>("Data");
    ContentCatalog::Update();
    ASSERT_EQ(group.Status(), AsyncOperationStatus::Succeeded);
    // Catalogue order; the model of the label is not a text asset and is left out.
    TextList list = group.Result();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->Name(), "A");
    EXPECT_EQ(list[1]->Name(), "B");
    EXPECT_EQ(list[0], single.Result());
    // One reference from the single load and one from the group. Releasing the group takes one
    // from each of its assets, which leaves A with 1 and B with 0.
    EXPECT_EQ(ContentCatalog::ReferenceCount("A"), 2);
    EXPECT_EQ(ContentCatalog::ReferenceCount("Tables/B"), 1);

    ContentCatalog::Release(group);
    EXPECT_EQ(ContentCatalog::ReferenceCount("A"), 1);
    EXPECT_EQ(ContentCatalog::ReferenceCount("Tables/B"), 0);
    ContentCatalog::Release(single);
    EXPECT_EQ(ContentCatalog::LoadedCount(), 0);
}

TEST_F(ContentCatalogTest, ALabelWithABrokenOrNoAssetFailsAndKeepsNothing) {
    // Puts a loadable asset beside the broken one. The group fails as a whole, and the reference
    // already taken on Fine has to be given back, or LoadedCount would not be 0.
    ContentCatalog::RegisterText("Fine", "ok", {"Broken"});
    for (const char* label : {"Broken", "Nobody"}) {
        SCOPED_TRACE(label);
        auto group = ContentCatalog::LoadAssetsAsync<TextAsset>(label);
        ContentCatalog::Update();
        EXPECT_EQ(group.Status(), AsyncOperationStatus::Failed);
        EXPECT_TRUE(group.Result().empty());
        EXPECT_EQ(ContentCatalog::LoadedCount(), 0);
    }
}

TEST_F(ContentCatalogTest, CompletionCallbacksRunOnceAndChainIntoTheNextUpdate) {
    int calls = 0;
    AssetHandle<std::shared_ptr<TextAsset>> chained;
    auto handle = ContentCatalog::LoadAssetAsync<TextAsset>("A");
    handle.Completed([&](const AssetHandle<std::shared_ptr<TextAsset>>& done) {
        ++calls;
        EXPECT_EQ(done.Result()->Text(), "alpha");
        // A load asked for inside a callback waits for the following Update, even though this one
        // is still running.
        chained = ContentCatalog::LoadAssetAsync<TextAsset>("C");
    });
    ContentCatalog::Update();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(chained.IsDone());
    ContentCatalog::Update();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(chained.Result()->Text(), "gamma");

    // Added after the end: runs at once.
    handle.Completed([&](const AssetHandle<std::shared_ptr<TextAsset>>&) { ++calls; });
    EXPECT_EQ(calls, 2);

    // A default handle is invalid, counts as done and calls back at once.
    AssetHandle<std::shared_ptr<TextAsset>> none;
    EXPECT_FALSE(none.IsValid());
    EXPECT_TRUE(none.IsDone());
    // An invalid handle would never be completed by an update, so the immediate call is what keeps
    // a caller from waiting for ever.
    none.Completed([&](const AssetHandle<std::shared_ptr<TextAsset>>&) { ++calls; });
    EXPECT_EQ(calls, 3);
}

TEST_F(ContentCatalogTest, AHandleReleasedWhileLoadingDropsItsReferenceWhenDone) {
    auto handle = ContentCatalog::LoadAssetAsync<TextAsset>("A");
    bool called = false;
    handle.Completed([&](const AssetHandle<std::shared_ptr<TextAsset>>& done) {
        called = true;
        EXPECT_EQ(done.Status(), AsyncOperationStatus::Succeeded);
    });
    // The load cannot be taken back once queued. It finishes, the callback still sees a success,
    // and the reference is dropped afterwards.
    ContentCatalog::Release(handle);
    ContentCatalog::Update();
    EXPECT_TRUE(called);
    EXPECT_EQ(ContentCatalog::ReferenceCount("A"), 0);
}

TEST_F(ContentCatalogTest, ManifestEntriesThatLeaveTheRootAreSkipped) {
    // Five entries are to be skipped: three paths that lead out of the root, one without a file,
    // and one that is no object. Mid enters Data but then goes up twice, ending above the root.
    Write("manifest.json", R"({"assets": [
        {"key": "Up", "kind": "text", "file": "../outside.json"},
        {"key": "Abs", "kind": "text", "file": "/etc/hostname"},
        {"key": "Mid", "kind": "text", "file": "Data/../../x.json"},
        {"key": "NoFile", "kind": "text"},
        "not an entry",
        {"key": "Dots", "kind": "text", "file": "Data/..A.json"}
    ]})");
    engine::LogCapture log;
    ASSERT_TRUE(ContentCatalog::LoadManifest(root_));
    EXPECT_EQ(log.Count("is skipped"), 5);
    for (const char* key : {"Up", "Abs", "Mid", "NoFile"}) EXPECT_EQ(ContentCatalog::Find(key), nullptr) << key;
    // Two dots at the start of a file name are not a step upwards, so this entry is accepted. The
    // file does not exist, which shows that the manifest is read without opening the files.
    ASSERT_NE(ContentCatalog::Find("Dots"), nullptr);
    EXPECT_NE(ContentCatalog::Find("A"), nullptr);  // earlier entries stay

    // Text that is not JSON, a list that is a number, and an array where the object should be.
    // Each makes the whole load fail with an error, unlike a single bad entry, which is only
    // skipped.
    for (const char* text : {"{broken", R"({"assets": 5})", "[]"}) {
        Write("manifest.json", text);
        engine::LogCapture errors;
        EXPECT_FALSE(ContentCatalog::LoadManifest(root_)) << text;
        EXPECT_EQ(errors.Lines().back().level, engine::LogLevel::Error);
    }
}

TEST_F(ContentCatalogTest, LocationsAnswerKeysAndLabels) {
    auto byKey = ContentCatalog::LoadResourceLocationsAsync("C");
    auto byLabel = ContentCatalog::LoadResourceLocationsAsync("Extra");
    auto unknown = ContentCatalog::LoadResourceLocationsAsync("Nope");
    ContentCatalog::Update();
    ASSERT_EQ(byKey.Result().size(), 1u);
    EXPECT_EQ(byKey.Result()[0].Path, Files::Combine(root_, "Other/C.txt"));
    ASSERT_EQ(byLabel.Result().size(), 1u);
    EXPECT_EQ(byLabel.Result()[0].Key, "Tables/B");
    // Asking where something is does not fail for an unknown name; it succeeds with an empty list,
    // while loading that key would fail.
    EXPECT_EQ(unknown.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_TRUE(unknown.Result().empty());
}

TEST_F(ContentCatalogTest, AssetsMadeInCode) {
    int made = 0;
    // The function runs when the asset is first loaded, not here. Two loads in the same update
    // share one object, hence made is 1.
    ContentCatalog::RegisterAsset<TextAsset>("Made", [&made]() {
        ++made;
        return std::make_shared<TextAsset>("Made", "code");
    });
    // A function that returns nothing is still a success, with a null result. In a label load the
    // null keeps its place, third after A and B, so users of such a list have to check each item.
    ContentCatalog::RegisterAsset<TextAsset>("Empty", []() { return std::shared_ptr<TextAsset>(); }, {"Data"});
    auto a = ContentCatalog::LoadAssetAsync<TextAsset>("Made");
    auto b = ContentCatalog::LoadAssetAsync<TextAsset>("Made");
    auto empty = ContentCatalog::LoadAssetAsync<TextAsset>("Empty");
    auto group = ContentCatalog::LoadAssetsAsync<TextAsset>("Data");
    ContentCatalog::Update();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(a.Result()->Text(), "code");
    EXPECT_EQ(empty.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(empty.Result(), nullptr);
    ASSERT_EQ(group.Result().size(), 3u);
    EXPECT_EQ(group.Result()[2], nullptr);
}

// A template loads as its object template, shared and counted like any asset, and released by it.
// Assets and templates added as standard are in every catalogue, also after a reset.
TEST_F(ContentCatalogTest, TemplatesLoadAsBuildersAndStandardAssetsSurviveAReset) {
    // The static makes the registration happen once per process. Standard entries outlive Reset,
    // so they are added before it, while the ordinary template below must come after it or it
    // would be lost.
    static const bool kAdded =
        ContentCatalog::AddStandardAsset<TextAsset>("Test/StandardText", [] { return std::make_shared<TextAsset>("S", "std"); }) &&
        ContentCatalog::AddStandardTemplate("Test/StandardThing", [](engine::Transform*) -> engine::GameObject* { return nullptr; });
    ASSERT_TRUE(kAdded);
    ContentCatalog::Reset();
    ContentCatalog::RegisterTemplate("Thing", [](engine::Transform*) -> engine::GameObject* { return nullptr; });
    using Builder = engine::ObjectTemplate;
    auto first = ContentCatalog::LoadAssetAsync<Builder>("Thing");
    auto second = ContentCatalog::LoadAssetAsync<Builder>("Thing");
    auto wrong = ContentCatalog::LoadAssetAsync<TextAsset>("Thing");
    auto text = ContentCatalog::LoadAssetAsync<TextAsset>("Test/StandardText");
    auto standard = ContentCatalog::LoadAssetAsync<Builder>("Test/StandardThing");
    ContentCatalog::Update();
    ASSERT_NE(first.Result(), nullptr);
    EXPECT_TRUE(static_cast<bool>(first.Result()->Builder()));
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(ContentCatalog::ReferenceCount("Thing"), 2);
    // The key exists, but a template is not a text asset. This failed request adds nothing to the
    // count of 2 above.
    EXPECT_EQ(wrong.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(text.Result()->Text(), "std");
    EXPECT_NE(standard.Result(), nullptr);
    // Releasing through the shared object takes one reference at a time, so the second handle
    // still has its result for the next line.
    EXPECT_TRUE(ContentCatalog::Release(first.Result()));
    EXPECT_TRUE(ContentCatalog::Release(second.Result()));
    EXPECT_EQ(ContentCatalog::ReferenceCount("Thing"), 0);
}

TEST_F(ContentCatalogTest, InitializeReadsTheShippedManifestOnce) {
    // SetUp has already loaded the manifest, so the catalogue is emptied to show that the entries
    // come from InitializeAsync.
    ContentCatalog::Reset();
    engine::Application::SetStreamingAssetsPath(root_);
    auto init = ContentCatalog::InitializeAsync();
    EXPECT_FALSE(ContentCatalog::IsInitialized());
    // A second call while the first is waiting returns the same operation instead of reading the
    // manifest twice.
    EXPECT_EQ(ContentCatalog::InitializeAsync(), init);
    ContentCatalog::Update();
    EXPECT_TRUE(ContentCatalog::IsInitialized());
    EXPECT_EQ(init.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_NE(ContentCatalog::Find("Tables/B"), nullptr);

    ContentCatalog::Reset();
    engine::Application::SetStreamingAssetsPath(root_ + "/nowhere");
    auto failed = ContentCatalog::InitializeAsync();
    ContentCatalog::Update();
    EXPECT_EQ(failed.Status(), AsyncOperationStatus::Failed);
    // A failed start also counts as initialized, so this flag tells that the attempt is over; the
    // handle's status tells how it went.
    EXPECT_TRUE(ContentCatalog::IsInitialized());
}

TEST(ShippedManifestTest, ListsEveryDataTable) {
    ContentCatalog::Reset();
    // Reads the real manifest and files of the program, not a temporary folder, so it fails when
    // the data and the manifest no longer agree.
    ASSERT_TRUE(ContentCatalog::LoadManifest(engine::Application::StreamingAssetsPath()));
    auto group = ContentCatalog::LoadAssetsAsync<TextAsset>("Data");
    auto tools = ContentCatalog::LoadAssetAsync<TextAsset>("SkBToolsData");
    ContentCatalog::Update();
    ASSERT_EQ(group.Status(), AsyncOperationStatus::Succeeded);
    // The Data label covers 18 assets, while the folder below holds 19 JSON files. A table that is
    // added or removed changes these numbers, and both checks have to follow.
    EXPECT_EQ(group.Result().size(), 18u);
    for (const auto& asset : group.Result()) EXPECT_FALSE(asset->Text().empty()) << asset->Name();
    EXPECT_EQ(tools.Status(), AsyncOperationStatus::Succeeded);
    auto files = Files::ListFiles(Files::Combine(engine::Application::StreamingAssetsPath(), "Data"), "json");
    EXPECT_EQ(files.size(), 19u);
    ContentCatalog::Reset();
}

TEST(ContentCatalogInstanceTest, TemplatesAreBuiltUnderTheParentInTheNextFrame) {
    ContentCatalog::Reset();
    engine::Engine engine;
    int built = 0;
    ContentCatalog::RegisterTemplate("Box", [&built](engine::Transform* parent) {
        ++built;
        return engine::GameObject::Create("Box", parent);
    });
    ContentCatalog::RegisterTemplate("Nothing", [](engine::Transform*) { return nullptr; });
    engine::GameObject* root = engine::GameObject::Create("Root");
    // Moved away from the origin so that world and local positions differ. The position given to
    // InstantiateAsync is in world space: x = 1 under a parent at 10 is a local x of -9.
    root->transform()->SetPosition(engine::Vector3(10, 0, 0));

    auto box = ContentCatalog::InstantiateAsync("Box", engine::Vector3(1, 2, 3), root->transform());
    auto nothing = ContentCatalog::InstantiateAsync("Nothing", engine::Vector3(), nullptr);
    auto unknown = ContentCatalog::InstantiateAsync("Missing", engine::Vector3(), nullptr);
    EXPECT_EQ(built, 0);
    engine.Step();  // the catalogue runs in the engine's scene-loading stage
    ASSERT_EQ(box.Status(), AsyncOperationStatus::Succeeded);
    engine::GameObject* made = box.Result().Get();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->parent(), root->transform());
    EXPECT_FLOAT_EQ(made->transform()->position().y, 2.0f);
    EXPECT_FLOAT_EQ(made->transform()->localPosition().x, -9.0f);
    EXPECT_EQ(nothing.Status(), AsyncOperationStatus::Succeeded);
    // The template ran but returned no object. That is a success with an empty result, and it is
    // not counted as an instance, so only the box makes up the 1 below.
    EXPECT_FALSE(nothing.Result());
    EXPECT_EQ(unknown.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(ContentCatalog::InstanceCount(), 1);

    // The answer tells whether the object was one of the catalogue's instances: a second release
    // and an object made by hand both give false.
    EXPECT_TRUE(ContentCatalog::ReleaseInstance(made));
    EXPECT_FALSE(ContentCatalog::ReleaseInstance(made));
    EXPECT_FALSE(ContentCatalog::ReleaseInstance(root));
    EXPECT_EQ(ContentCatalog::InstanceCount(), 0);

    // A parent destroyed before the creation runs fails it.
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    auto orphan = ContentCatalog::InstantiateAsync("Box", engine::Vector3(), parent->transform());
    // Destroyed after the request but before the step that would use it. The builder must not run
    // at all, so built stays at 1 from the first box.
    engine::Object::DestroyImmediate(parent);
    engine.Step();
    EXPECT_EQ(orphan.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(built, 1);
    ContentCatalog::Reset();
}

TEST(ContentCatalogInstanceTest, ALoadedTemplateIsCountedAndBuildsCopiesAtOnce) {
    ContentCatalog::Reset();
    engine::Engine engine;
    int built = 0;
    ContentCatalog::RegisterTemplate("Pup", [&built](engine::Transform* parent) {
        ++built;
        return engine::GameObject::Create("Pup", parent);
    });
    ContentCatalog::RegisterText("Words", "text");
    auto first = ContentCatalog::LoadAssetAsync<engine::ObjectTemplate>("Pup");
    auto second = ContentCatalog::LoadAssetAsync<engine::ObjectTemplate>("Pup");
    auto wrongType = ContentCatalog::LoadAssetAsync<TextAsset>("Pup");
    auto notATemplate = ContentCatalog::LoadAssetAsync<engine::ObjectTemplate>("Words");
    engine.Step();
    ASSERT_EQ(first.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(wrongType.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(notATemplate.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(ContentCatalog::ReferenceCount("Pup"), 2);
    // Loading a template hands out the means to build, so the builder has not been called yet,
    // although two handles hold it.
    EXPECT_EQ(built, 0);  // loading builds nothing

    engine::GameObject* root = engine::GameObject::Create("Root");
    // Instantiate on the loaded template builds within the call, without waiting for a step as
    // InstantiateAsync does. The parent may be null.
    engine::GameObject* a = first.Result()->Instantiate(root->transform());
    engine::GameObject* b = first.Result()->Instantiate(nullptr);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->transform()->parent(), root->transform());
    EXPECT_EQ(built, 2);
    EXPECT_EQ(ContentCatalog::InstanceCount(), 0);  // copies are the caller's, not tracked

    ContentCatalog::Release(first);
    EXPECT_EQ(ContentCatalog::ReferenceCount("Pup"), 1);
    ContentCatalog::Release(second);
    EXPECT_EQ(ContentCatalog::ReferenceCount("Pup"), 0);
    ContentCatalog::Reset();
}

TEST(ContentCatalogInstanceTest, EveryEngineGetsTheHook) {
    ContentCatalog::Reset();
    // Only the engine's step finishes the load here, as Update is not called. The second round
    // shows that a later engine drives the catalogue too, and not just the first one created.
    for (int run = 0; run < 2; ++run) {
        engine::Engine engine;
        ContentCatalog::RegisterText("T", "text");
        auto handle = ContentCatalog::LoadAssetAsync<TextAsset>("T");
        engine.Step();
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded) << run;
        ContentCatalog::Release(handle);
    }
    ContentCatalog::Reset();
}

TEST(ContentCatalogInstanceTest, StandardTemplatesAreInEveryCatalogue) {
    // Static because the standard template stays registered after this test ends; a captured local
    // variable would be gone by then.
    static int s_standardBuilds = 0;
    ContentCatalog::AddStandardTemplate("CatalogTest.Standard", [](engine::Transform* parent) {
        ++s_standardBuilds;
        return engine::GameObject::Create("Standard", parent);
    });
    for (int run = 0; run < 2; ++run) {
        // Besides giving a clean start, this undoes the replacement made in the first round: in
        // the second the name must lead to the standard template again.
        ContentCatalog::Reset();
        engine::Engine engine;
        ASSERT_NE(ContentCatalog::Find("CatalogTest.Standard"), nullptr) << run;
        EXPECT_EQ(ContentCatalog::Find("CatalogTest.Standard")->Kind, "template");
        auto made = ContentCatalog::InstantiateAsync("CatalogTest.Standard", engine::Vector3(), nullptr);
        engine.Step();
        ASSERT_TRUE(made.Result()) << run;
        EXPECT_EQ(made.Result()->name(), "Standard");
        // A template registered in one catalogue replaces the standard one there only.
        if (run == 0) {
            // The replacement takes over the name for the rest of this round. Its build does not
            // touch the counter, so the total is one per round, 2.
            ContentCatalog::RegisterTemplate("CatalogTest.Standard",
                                             [](engine::Transform* parent) { return engine::GameObject::Create("Mine", parent); });
            auto mine = ContentCatalog::InstantiateAsync("CatalogTest.Standard", engine::Vector3(), nullptr);
            engine.Step();
            ASSERT_TRUE(mine.Result());
            EXPECT_EQ(mine.Result()->name(), "Mine");
        }
    }
    EXPECT_EQ(s_standardBuilds, 2);
    ContentCatalog::Reset();
}
