// Scene loading and unloading.

#include "engine/core/Ref.h"
#include "tests/engine/core/Fixture.h"

using namespace engine;
using coretest::AddQuietProbe;
using coretest::Calls;
using coretest::CallsWith;
using coretest::CoreTest;
using coretest::Probe;

namespace {

// A component whose Awake needs a value set by the scene builder.
class Configured : public Component {
public:
    // The builder sets this after AddComponent has returned, so Awake sees it only if it is held
    // back until the builder is done.
    int value = 0;
    // The -1 tells an Awake that never ran from one that ran too early and read the default 0.
    int valueInAwake = -1;

protected:
    void Awake() override { valueInAwake = value; }
};

// Registers two scene builders by name for each test and removes them afterwards. The builders
// ignore the scene they are given and create objects in the ordinary way; the loader sees to it
// that these land in the scene being built.
class CoreSceneTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        SceneManager::Register("Main", [](Scene&) {
            GameObject* root = GameObject::Create("MainRoot");
            AddQuietProbe(root, "Main");
        });
        SceneManager::Register("Place", [](Scene&) {
            GameObject* root = GameObject::Create("PlaceRoot");
            AddQuietProbe(root, "Place");
            AddQuietProbe(GameObject::Create("PlaceChild", root->transform()), "PlaceChild");
            root->AddComponent<Configured>()->value = 7;
        });
    }
    void TearDown() override {
        SceneManager::Unregister("Main");
        SceneManager::Unregister("Place");
        CoreTest::TearDown();
    }
};

}  // namespace

TEST_F(CoreSceneTest, AdditiveLoadProgressesOverFrames) {
    SceneManager::LoadScene("Main");
    // LoadScene is finished by the next step, while the async form used below takes three.
    engine->Step();
    Scene* main = SceneManager::GetSceneByName("Main");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene(), main);
    EXPECT_EQ(SceneManager::sceneCount(), 1);  // the start scene went with the Single load

    std::vector<std::string> loaded;
    SceneManager::AddSceneLoadedListener([&](Scene& s, LoadSceneMode mode) {
        loaded.push_back(s.name() + (mode == LoadSceneMode::Additive ? " additive" : " single"));
    });
    auto op = SceneManager::LoadSceneAsync("Place", LoadSceneMode::Additive);
    int completions = 0;
    op->AddCompletedListener([&](AsyncOperation& done) {
        ++completions;
        EXPECT_TRUE(done.isDone());
        // Completion is reported after the scene has been built, so a listener can already look up
        // its objects.
        EXPECT_NE(GameObject::Find("PlaceRoot"), nullptr);
    });
    std::vector<float> progress{op->progress()};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(op->isDone());
        engine->Step();
        progress.push_back(op->progress());
    }
    // The load covers the first 0.9 in two equal frames, and the third frame activates the scene
    // and jumps to 1.0.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.45f, 0.9f, 1.0f}));
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(loaded, std::vector<std::string>{"Place additive"});
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetSceneAt(1)->name(), "Place");
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(SceneManager::GetActiveScene(), main);
    Scene* place = SceneManager::GetSceneByName("Place");
    EXPECT_EQ(GameObject::Find("PlaceChild")->scene(), place);
    EXPECT_EQ(place->rootCount(), 1);

    // Built objects had Awake after the builder set their fields, and Start in the same frame.
    EXPECT_EQ(GameObject::Find("PlaceRoot")->GetComponent<Configured>()->valueInAwake, 7);
    // Each object gets Awake and OnEnable together, parent before child, and the Start calls
    // follow once all are awake. The filter text also matches "PlaceChild".
    EXPECT_EQ(CallsWith("Place"), (std::vector<std::string>{"Place.Awake", "Place.OnEnable", "PlaceChild.Awake",
                                                            "PlaceChild.OnEnable", "Place.Start", "PlaceChild.Start"}));

    // A listener added after completion is called at once.
    op->AddCompletedListener([&](AsyncOperation&) { ++completions; });
    EXPECT_EQ(completions, 2);
}

TEST_F(CoreSceneTest, UnloadDestroysTheScenesObjects) {
    SceneManager::LoadScene("Main");
    SceneManager::LoadScene("Place", LoadSceneMode::Additive);
    // Both requests are completed in this one step, in the order they were made; the other way
    // round, the Single load would remove Place again.
    engine->Step();
    Ref<GameObject> placeRoot = GameObject::Find("PlaceRoot");
    ASSERT_TRUE(placeRoot);
    std::vector<std::string> unloaded;
    SceneManager::AddSceneUnloadedListener([&](Scene& s) {
        unloaded.push_back(s.name());
        // By the time the listener runs, the scene already counts as unloaded, but its name can
        // still be read.
        EXPECT_FALSE(s.isLoaded());
    });
    Calls().clear();

    auto op = SceneManager::UnloadSceneAsync("Place");
    engine->Step();
    // Unloading takes two frames. The first only moves the progress to one half and leaves the
    // objects alone; the second destroys them.
    EXPECT_FLOAT_EQ(op->progress(), 0.5f);
    EXPECT_TRUE(placeRoot);
    engine->Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_FALSE(placeRoot);
    // OnDisable runs through the whole scene before the first OnDestroy, the same two passes as
    // when a single tree is destroyed.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Place.OnDisable", "PlaceChild.OnDisable", "Place.OnDestroy",
                                                 "PlaceChild.OnDestroy"}));
    EXPECT_EQ(unloaded, std::vector<std::string>{"Place"});
    EXPECT_EQ(SceneManager::GetSceneByName("Place"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(CoreSceneTest, SingleLoadKeepsOnlyDontDestroyOnLoad) {
    SceneManager::LoadScene("Main");
    engine->Step();
    GameObject* keeper = GameObject::Create("keeper");
    AddQuietProbe(keeper, "Keeper");
    // Moves the object out of Main, so the Single load that removes Main doesn't take it along.
    Object::DontDestroyOnLoad(keeper);
    Ref<GameObject> mainRoot = GameObject::Find("MainRoot");

    auto op = SceneManager::LoadSceneAsync("Place");
    engine->StepFrames(3);
    ASSERT_TRUE(op->isDone());
    EXPECT_FALSE(mainRoot);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Place");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("keeper"), keeper);
    EXPECT_EQ(keeper->scene()->name(), "DontDestroyOnLoad");
    EXPECT_TRUE(CallsWith("Keeper.OnDestroy").empty());
    // The dump writes a scene line followed by its root objects indented by two spaces, so this
    // match also proves where the keeper is listed.
    EXPECT_NE(engine->DumpHierarchy().find("Scene \"DontDestroyOnLoad\"\n  keeper [active]"), std::string::npos);

    // New objects go to the active scene.
    EXPECT_EQ(GameObject::Create("fresh")->scene(), SceneManager::GetActiveScene());
}

TEST_F(CoreSceneTest, UnregisteredOrMissingScenesFailCleanly) {
    LogCapture log;
    auto load = SceneManager::LoadSceneAsync("Nowhere", LoadSceneMode::Additive);
    EXPECT_TRUE(log.Contains("Scene 'Nowhere' couldn't be loaded because it is not registered"));
    bool reported = false;
    load->AddCompletedListener([&](AsyncOperation& op) { reported = op.failed(); });
    // The error is logged at the call, but the operation ends in the next step. That leaves the
    // caller time to add a listener, which then hears of the failure.
    EXPECT_FALSE(load->isDone());
    engine->Step();
    EXPECT_TRUE(load->isDone());
    EXPECT_TRUE(load->failed());
    EXPECT_TRUE(reported);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    // The plain form has no operation to carry the failure, so its return value reports it.
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));

    // Place is registered here but has not been loaded, and registration alone is not enough for
    // an unload.
    auto unload = SceneManager::UnloadSceneAsync("Place");
    engine->Step();
    EXPECT_TRUE(unload->failed());
    EXPECT_TRUE(log.Contains("Scene 'Place' couldn't be unloaded because it is not loaded"));

    // Untitled is the scene the test starts with and the only one loaded. The refusal keeps at
    // least one scene in place.
    auto last = SceneManager::UnloadSceneAsync("Untitled");
    engine->Step();
    EXPECT_TRUE(last->failed());
    EXPECT_TRUE(log.Contains("it is the last loaded scene"));
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(CoreSceneTest, ActivationCanBeHeldBack) {
    auto op = SceneManager::LoadSceneAsync("Place", LoadSceneMode::Additive);
    op->SetAllowSceneActivation(false);
    // More frames than the three a load needs, so staying at 0.9 comes from the hold and not from
    // missing time.
    engine->StepFrames(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_EQ(SceneManager::GetSceneByName("Place"), nullptr);
    op->SetAllowSceneActivation(true);
    // The earlier stages are done, so a single step completes the load once activation is allowed.
    engine->Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(SceneManager::GetSceneByName("Place"), nullptr);
}

TEST_F(CoreSceneTest, OperationsRunOneAfterAnother) {
    SceneManager::LoadScene("Main");
    engine->Step();
    auto load = SceneManager::LoadSceneAsync("Place", LoadSceneMode::Additive);
    // Place isn't loaded yet at this call, so whether it can be unloaded has to be judged when the
    // operation's turn comes.
    auto unload = SceneManager::UnloadSceneAsync("Place");  // waits for the load before it
    engine->StepFrames(3);
    EXPECT_TRUE(load->isDone());
    EXPECT_FALSE(unload->isDone());
    // Three frames went to the load and two go to the unload, which made no use of the frames it
    // spent waiting.
    engine->StepFrames(2);
    EXPECT_TRUE(unload->isDone());
    EXPECT_FALSE(unload->failed());
    EXPECT_EQ(SceneManager::GetSceneByName("Place"), nullptr);
}

TEST_F(CoreSceneTest, SetActiveSceneOnlyTakesLoadedScenes) {
    SceneManager::LoadScene("Place", LoadSceneMode::Additive);
    engine->Step();
    Scene* place = SceneManager::GetSceneByName("Place");
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Untitled");
    EXPECT_TRUE(SceneManager::SetActiveScene(place));
    EXPECT_EQ(SceneManager::GetActiveScene(), place);
    GameObject* keeper = GameObject::Create("keeper");
    Object::DontDestroyOnLoad(keeper);
    // The scene that holds kept objects can't be made active, even though it exists and has
    // objects in it. Null is refused in the same way, by returning false.
    EXPECT_FALSE(SceneManager::SetActiveScene(keeper->scene()));
    EXPECT_FALSE(SceneManager::SetActiveScene(nullptr));
}
