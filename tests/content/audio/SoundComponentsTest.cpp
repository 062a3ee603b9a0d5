// The sound components: a looping PlaySound that waits for its place and replays after each
// pass, SoundTrigger by clip number, SoundClipTrigger over enable cycles, and AudioTrigger giving
// a pet the voice of its size across a self-transition.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/audio/AudioTrigger.h"
#include "content/audio/PlaySound.h"
#include "content/audio/SoundClipTrigger.h"
#include "content/audio/SoundHooks.h"
#include "content/audio/SoundTrigger.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "tests/content/audio/SoundTestKit.h"

namespace soundcomponentstest {

using engine::Vector3;

// The weight a test pet carries, on the pet's root object.
class TestPet : public engine::Component {
public:
    // The heavy pet's test sets the other weight, so this default cannot make it pass by accident.
    PetWeight Weight = PetWeight::Light;
};

// Stands in for the game around the sound components: two hooks answer which place is current and
// how heavy a pet is, from fields and objects the test controls. The audio log is switched on so
// that tests can read from the captured lines which sounds were started, even after they have
// ended.
class SoundComponentsTest : public SoundTestKit {
protected:
    void SetUp() override {
        SoundTestKit::SetUp();
        // The fields are read at each call, so a test can change the place while its components
        // run. The lambda holds `this`, which is why TearDown must remove it before the fixture is
        // gone.
        SoundHooks::SetCurrentPlace([this]() -> std::optional<SoundHooks::Place> {
            if (!placeExists) return std::nullopt;
            return SoundHooks::Place{placeActive, placeCamera};
        });
        // The search begins at the parent of the animated object, so a TestPet on that object
        // itself is not found. Without a parent or a pet there is no weight to give.
        SoundHooks::SetPetWeight([](engine::GameObject* animated) -> std::optional<PetWeight> {
            engine::Transform* parent = animated->transform()->parent();
            const TestPet* pet = parent ? parent->GetComponentInParent<TestPet>() : nullptr;
            if (!pet) return std::nullopt;
            return pet->Weight;
        });
        engine::AudioLog::SetEnabled(true);
    }
    void TearDown() override {
        // The log and the hooks are shared by the whole process; left set, they would carry over
        // into later tests.
        engine::AudioLog::SetEnabled(false);
        SoundHooks::SetCurrentPlace({});
        SoundHooks::SetPetWeight({});
        SoundTestKit::TearDown();
    }

    // The instance ids started since the capture began, in order.
    std::vector<std::string> Started() const {
        std::vector<std::string> ids;
        // From "[Audio] play abc slot ..." this takes "abc": the prefix is 13 characters long and
        // " slot" is found at 16, which leaves 3.
        const std::string prefix = "[Audio] play ";
        for (const auto& line : log.Lines())
            if (line.text.rfind(prefix, 0) == 0) ids.push_back(line.text.substr(prefix.size(), line.text.find(" slot") - prefix.size()));
        return ids;
    }

    bool placeExists = true;
    // False stands both for a place still being entered and for one being left.
    bool placeActive = false;
    engine::Ref<engine::Camera> placeCamera;
    // As a member it is created before SetUp runs, so it captures from the very start of the test.
    engine::LogCapture log;
};

TEST_F(SoundComponentsTest, ALoopingPlaySoundWaitsForItsPlaceAndReplaysAFrameAfterEachPass) {
    // The item is kept because its PlayCount shows each new pass, even when the instance before it
    // has already ended.
    auto item = AddItem("Lobby", "Lobby_Ambient_Mix_Loop", 1, 0.1f);  // the item itself does not loop
    ASSERT_TRUE(AddLabel("Lobby"));
    engine::GameObject* go = engine::GameObject::Create("Ambience");
    auto* play = go->AddComponent<PlaySound>();
    play->SFX = SoundId::Lobby_Ambient_Mix_Loop;
    play->Loop = true;

    Frames(10);
    EXPECT_EQ(item->PlayCount, 0) << "the place is still entering";
    placeActive = true;
    Frames(1);
    EXPECT_EQ(item->PlayCount, 1);
    EXPECT_TRUE(play->Played());
    // A pass of 0.1 s is 6 frames, so 5 more frames do not yet bring the next one.
    Frames(5);
    EXPECT_EQ(item->PlayCount, 1) << "one pass at a time";
    Frames(2);  // 0.1 s: the pass ends and the sound is requested again
    EXPECT_EQ(item->PlayCount, 2);
    // 24 frames are four more passes of 6, taking the count from 2 to 6.
    Frames(24);
    EXPECT_EQ(item->PlayCount, 6) << "a pass every 0.1 s (6 frames)";
    EXPECT_EQ(sound_->ActiveCount(), 1);

    // Disabling stops every instance of the sound, also one started elsewhere.
    sound_->PlaySound(SoundId::Lobby_Ambient_Mix_Loop);
    EXPECT_EQ(sound_->ActiveCount(), 2);
    go->SetActive(false);
    EXPECT_EQ(sound_->ActiveCount(), 0);
    const int before = item->PlayCount;
    // More than three passes long, so a replay that was still pending would show up.
    Frames(20);
    EXPECT_EQ(item->PlayCount, before);
    go->SetActive(true);
    Frames(1);
    EXPECT_EQ(item->PlayCount, before + 1) << "enabling plays anew";

    // Only the place changes and the object stays enabled; the replay must check the place again
    // before each pass.
    placeActive = false;  // leaving
    Frames(20);
    EXPECT_EQ(item->PlayCount, before + 1);
}

TEST_F(SoundComponentsTest, APlaySoundThatStartsNothingIsNotRepeated) {
    placeActive = true;
    auto* play = engine::GameObject::Create("Missing")->AddComponent<PlaySound>();
    play->SFX = SoundId::Beach_Foghorn;  // not loaded
    play->Loop = true;
    Frames(5);
    // Played() tells that the request was made, not that anything was heard. This is what keeps
    // the loop from asking again on every frame.
    EXPECT_TRUE(play->Played());
    EXPECT_TRUE(Started().empty());
}

TEST_F(SoundComponentsTest, OffsetToCameraPlaysAtTheDepthOfThePlacesCamera) {
    auto item = AddItem("Lobby", "Lobby_Camera_Flash", 1, 1.0f);
    // The position used for a play is written into the item's own spatial data, where the test
    // reads it back.
    item->SpatialData = SpatializeInfo{};
    item->SpatialData->Enabled = true;
    ASSERT_TRUE(AddLabel("Lobby"));
    engine::GameObject* cameraObject = engine::GameObject::Create("PlaceCamera");
    cameraObject->transform()->SetPosition(Vector3(0, 0, -25));
    placeCamera = cameraObject->AddComponent<engine::Camera>();
    placeActive = true;
    engine::GameObject* go = engine::GameObject::Create("Flash");
    go->transform()->SetPosition(Vector3(3, 4, 5));
    auto* play = go->AddComponent<PlaySound>();
    play->SFX = SoundId::Lobby_Camera_Flash;
    play->OffsetToCamera = true;
    Frames(1);
    // x and y come from the object and z from the camera: (3, 4, 5) with a camera at z -25 gives
    // (3, 4, -25).
    EXPECT_EQ(item->SpatialData->Position, Vector3(3, 4, -25));
    // A direct call leaves the camera out and plays at the object's own position.
    play->PlaySoundClip();
    EXPECT_EQ(item->SpatialData->Position, Vector3(3, 4, 5));
}

TEST_F(SoundComponentsTest, SoundTriggerWithAnIndexAlwaysPlaysThatClip) {
    AddItem("Test", "General_UI_Swish", 3, 1.0f, ClipSelectionType::PlayRandom);
    ASSERT_TRUE(AddLabel("Test"));
    engine::GameObject* go = engine::GameObject::Create("Swish");
    // Inactive while it is set up, so that the first enable already sees the sound and the index.
    go->SetActive(false);
    auto* trigger = go->AddComponent<SoundTrigger>();
    trigger->SoundFX = SoundId::General_UI_Swish;
    // The last of three clips, numbered from 0. The item would pick at random, so five plays in a
    // row of clip 2 would be a 1 in 243 chance without the index.
    trigger->SoundIndex = 2;
    sound_->ToggleSound(false);  // the by-number request ignores the switch
    for (int i = 0; i < 5; ++i) {
        go->SetActive(true);
        go->SetActive(false);
    }
    const std::vector<std::string> ids = Started();
    ASSERT_EQ(ids.size(), 5u);
    for (const auto& id : ids) EXPECT_EQ(ClipOf(id), "General_UI_Swish_2");
}

TEST_F(SoundComponentsTest, SoundClipTriggersOverEnableCycles) {
    // Four enables take place before the first count, and the 5 s clip outlasts the few frames
    // between them, so a one-shot does not end by itself.
    struct Case {
        bool loop;
        int activeAfterCycles;  // after 3 enable-disable cycles and one more enable
        int activeAfterDestroy;
    };
    const Case cases[] = {
        {true, 1, 0},   // each enable replaces the loop; disabling stops it
        {false, 4, 3},  // one-shots overlap; the newest stops with the trigger
    };
    for (const Case& c : cases) {
        engine::GameObject* go = engine::GameObject::Create("Hum");
        go->SetActive(false);
        auto* trigger = go->AddComponent<SoundClipTrigger>();
        trigger->SoundClip = Clip("Hum", 5.0f);
        trigger->Loop = c.loop;
        trigger->Volume = 0.5f;
        for (int i = 0; i < 3; ++i) {
            go->SetActive(true);
            Frames(2);
            go->SetActive(false);
        }
        go->SetActive(true);
        Frames(2);
        EXPECT_EQ(sound_->ActiveCount(), c.activeAfterCycles) << "loop " << c.loop;
        // Fatal, because the next line dereferences the source of this instance.
        ASSERT_TRUE(sound_->IsPlaying(trigger->SoundInstance()));
        EXPECT_EQ(sound_->GetAudioSource(trigger->SoundInstance())->loop(), c.loop);
        // The object is destroyed in the course of the next frame, so the count is read only after
        // it.
        engine::Object::Destroy(go);
        Frames(1);
        EXPECT_EQ(sound_->ActiveCount(), c.activeAfterDestroy) << "loop " << c.loop;
        // Clears the one-shots that outlive their trigger, so that each case starts from zero.
        sound_->StopAllSounds();
    }
}

TEST_F(SoundComponentsTest, AudioTriggerGivesAHeavyPetItsLargeVoiceAcrossASelfTransition) {
    // The trigger asks for Pet_Happy; with a heavy pet that leads to the item
    // PetVoice_Large_Happy.
    AddItem("Large", "PetVoice_Large_Happy", 1, 10.0f);
    ASSERT_TRUE(AddLabel("Large"));
    auto idleClip = std::make_shared<engine::AnimationClip>("Idle", 1.0f, true);
    auto happyClip = std::make_shared<engine::AnimationClip>("Happy", 1.0f, true);
    auto controller = std::make_shared<engine::AnimatorController>("Pet");
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Idle", idleClip);
    layer.AddState("Happy", happyClip).AddStateMachineBehaviour<AudioTrigger>().Sound = SoundId::Pet_Happy;

    engine::GameObject* pet = engine::GameObject::Create("Pet");
    pet->AddComponent<TestPet>()->Weight = PetWeight::Heavy;
    // The animator sits on a child of the pet, because the weight hook looks from the parent
    // upwards.
    engine::GameObject* model = engine::GameObject::Create("Model", pet->transform());
    auto* animator = model->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    // The animator enters Idle, the first state, so the voice cannot have started before Play is
    // called.
    Frames(1);
    auto* trigger = animator->GetBehaviour<AudioTrigger>();
    ASSERT_NE(trigger, nullptr);

    animator->Play("Happy");
    Frames(1);
    const std::string voice = trigger->SoundInstance();
    ASSERT_FALSE(voice.empty());
    EXPECT_EQ(ClipOf(voice), "PetVoice_Large_Happy_0");

    // The count of entries goes from 1 to 2 and back to 1. Without it, leaving the old pass would
    // stop the voice that the new one still needs.
    animator->CrossFade("Happy", 0.25f);  // to itself: entered again before it is left
    // Half a second, well past the 0.25 s blend.
    Frames(30);
    EXPECT_EQ(trigger->RefCount(), 1);
    EXPECT_EQ(trigger->SoundInstance(), voice);
    EXPECT_TRUE(sound_->IsPlaying(voice)) << "the voice goes on";

    animator->Play("Idle");
    Frames(2);
    EXPECT_EQ(trigger->RefCount(), 0);
    EXPECT_FALSE(sound_->IsPlaying(voice));
    // Counted over the whole test: entering the state a second time did not start a second voice.
    EXPECT_EQ(Started().size(), 1u);
}

TEST_F(SoundComponentsTest, AudioTriggerWithoutAPetDoesNothing) {
    AddItem("Large", "PetVoice_Large_Happy", 1, 10.0f);
    ASSERT_TRUE(AddLabel("Large"));
    auto clip = std::make_shared<engine::AnimationClip>("Happy", 1.0f, true);
    auto controller = std::make_shared<engine::AnimatorController>("Prop");
    controller->AddLayer("Base Layer").AddState("Happy", clip).AddStateMachineBehaviour<AudioTrigger>().Sound =
        SoundId::Pet_Happy;
    // The model does have a parent, so the hook runs its search and comes back empty-handed.
    engine::GameObject* model = engine::GameObject::Create("Model", engine::GameObject::Create("Prop")->transform());
    auto* animator = model->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    Frames(3);
    // Enters and leaves the state once more; the count must stay at 0 and not fall below it when a
    // state is left that started no voice.
    animator->CrossFade("Happy", 0.1f);
    Frames(20);
    EXPECT_EQ(animator->GetBehaviour<AudioTrigger>()->RefCount(), 0);
    EXPECT_TRUE(Started().empty());
}

}  // namespace soundcomponentstest
