// The sound pool: 20 slots taken in queue order, clip choice per item kind, the end action's one
// run, the switches, the pet-voice table, labels, sequences, and the instance's end against the
// frame its clip stops in.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/audio/PetVoiceKey.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameStage.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "tests/content/audio/SoundTestKit.h"

namespace {

// GoogleTest builds a new fixture for each test, and its SetUp makes a new SoundManager, so slot
// numbers and sequence ids start again from 0.
class SoundManagerTest : public SoundTestKit {};

TEST_F(SoundManagerTest, TwentySlotsThenNothingAndFreedSlotsQueueAtTheBack) {
    // A looping 60-second clip, in a test that steps no frames, keeps its slot until StopSound, so
    // the slot numbers below depend only on the order of calls.
    AddItem("Test", "Music_General", 1, 60.0f, ClipSelectionType::PlayFirst, true);
    ASSERT_TRUE(AddLabel("Test"));

    const std::string first = sound_->PlaySound(SoundId::Music_General);
    const std::string second = sound_->PlaySound(SoundId::Music_General);
    EXPECT_EQ(sound_->SlotOf(first), 0);
    EXPECT_EQ(sound_->SlotOf(second), 1);
    sound_->StopSound(first);
    // Slots 0 and 1 were taken and 0 came back, so the queue now reads 2, 3, ... 19, 0.
    ASSERT_EQ(sound_->AvailableIndices().size(), 19u);
    EXPECT_EQ(sound_->AvailableIndices().front(), 2);
    EXPECT_EQ(sound_->AvailableIndices().back(), 0);

    std::vector<std::string> ids;
    // These 19 requests empty the queue: ids[k] gets slot k + 2 up to ids[17] in slot 19, and
    // ids[18] gets slot 0.
    for (int i = 0; i < 19; ++i) ids.push_back(sound_->PlaySound(SoundId::Music_General));
    EXPECT_EQ(sound_->SlotOf(ids.front()), 2);
    EXPECT_EQ(sound_->SlotOf(ids.back()), 0);  // the freed slot comes last
    EXPECT_EQ(sound_->ActiveCount(), 20);

    int ended = 0;
    // A full pool refuses the request with an empty id but still runs the end action, so a caller
    // waiting on that action is not left hanging.
    EXPECT_EQ(sound_->PlaySound(SoundId::Music_General, [&] { ++ended; }), "");
    EXPECT_EQ(ended, 1);  // at once, before the request returned

    // The queue was empty, so the slot freed here is the only one to hand out: ids[5] held slot 5
    // + 2 = 7.
    sound_->StopSound(ids[5]);
    const std::string next = sound_->PlaySound(SoundId::Music_General);
    EXPECT_EQ(sound_->SlotOf(next), 7);
}

TEST_F(SoundManagerTest, ClipChoicePerItemKind) {
    AddItem("Test", "General_Button_Press", 3, 10.0f, ClipSelectionType::PlayFirst);
    AddItem("Test", "General_UI_Swish", 3, 10.0f, ClipSelectionType::PlayInSequence);
    AddItem("Test", "General_Incorrect", 3, 10.0f, ClipSelectionType::FirstThenLoop);
    AddItem("Test", "General_Section_Select", 1, 10.0f);
    ASSERT_TRUE(AddLabel("Test"));
    // Marks a request made without a clip number. It has to lie outside the numbers asked for
    // below, where -2 is a real request.
    constexpr int kMain = -1000;
    struct Case {
        const char* what;
        SoundId sound;
        std::vector<int> byNumber;       // per request: kMain, or the clip number asked for
        std::vector<bool> slotless;      // per request: the pool is full
        std::vector<std::string> clips;  // the clip each request plays ("" none)
    };
    // The rows run in order and share their items' play counts. The second PlayInSequence row
    // starts after four earlier requests, so it gets 4 % 3 = clip 1; the refused request uses up 5
    // % 3 = clip 2, and the next gets 6 % 3 = clip 0. Numbers asked for wrap upwards from below
    // zero: 4 gives clip 1 and -2 also gives clip 1, where a plain C++ remainder would give -2.
    const Case cases[] = {
        {"PlayFirst", SoundId::General_Button_Press, {kMain, kMain}, {false, false},
         {"General_Button_Press_0", "General_Button_Press_0"}},
        {"PlayInSequence", SoundId::General_UI_Swish, {kMain, kMain, kMain, kMain}, {false, false, false, false},
         {"General_UI_Swish_0", "General_UI_Swish_1", "General_UI_Swish_2", "General_UI_Swish_0"}},
        {"PlayInSequence, a request without a slot still counts", SoundId::General_UI_Swish, {kMain, kMain, kMain},
         {false, true, false}, {"General_UI_Swish_1", "", "General_UI_Swish_0"}},
        {"by number, whatever the kind, modulo the count", SoundId::General_Button_Press, {2, 4, -2},
         {false, false, false}, {"General_Button_Press_2", "General_Button_Press_1", "General_Button_Press_1"}},
        {"FirstThenLoop starts with the first", SoundId::General_Incorrect, {kMain}, {false}, {"General_Incorrect_0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (size_t i = 0; i < c.clips.size(); ++i) {
            std::vector<engine::AudioSource*> held;
            // LoopSound returns null once no slot is left, so looping until then fills the pool
            // whatever was playing before.
            if (c.slotless[i])
                while (auto* s = sound_->LoopSound(Clip("Filler", 1.0f), 1.0f, SpatializeInfo())) held.push_back(s);
            const std::string id = c.byNumber[i] == kMain ? sound_->PlaySound(c.sound)
                                                     : sound_->PlaySound(c.sound, c.byNumber[i], SoundManager::EndAction(),
                                                                       engine::Vector3(), false);
            EXPECT_EQ(ClipOf(id), c.clips[i]) << "request " << i;
            EXPECT_EQ(id.empty(), c.clips[i].empty());
            // The filler loops must give their slots back before the next request, or that one
            // would be refused too.
            for (auto* s : held) sound_->EndLoop(s);
        }
        // Empties the pool between rows but leaves the play counts alone, which is what the second
        // PlayInSequence row relies on.
        sound_->StopAllSounds();
    }

    // PlayRandom: the shared generator picks; the same seed picks the same clips.
    auto item = AddItem("Random", "General_Award_Pet", 3, 10.0f, ClipSelectionType::PlayRandom);
    ASSERT_TRUE(AddLabel("Random"));
    auto draw = [&] {
        // Seeding inside the lambda restarts the generator for both draws; seeded once outside,
        // the second draw would carry on from where the first stopped.
        engine::Random::SetSeed(77);
        std::vector<std::string> clips;
        for (int i = 0; i < 12; ++i) {
            const std::string id = sound_->PlaySound(SoundId::General_Award_Pet);
            clips.push_back(ClipOf(id));
            // The two draws make 24 requests, more than the 20 slots, so each sound is stopped
            // before the next one starts.
            sound_->StopSound(id);
        }
        return clips;
    };
    const auto once = draw();
    EXPECT_EQ(draw(), once);
    const std::set<std::string> seen(once.begin(), once.end());
    // Two different clips among twelve are enough to rule out a fixed choice without tying the
    // test to the generator's exact output.
    EXPECT_GE(seen.size(), 2u);
    for (const auto& clip : seen) EXPECT_EQ(clip.rfind("General_Award_Pet_", 0), 0u) << clip;
    // Two draws of 12 requests: the count belongs to the item and goes on across stops and
    // reseeding.
    EXPECT_EQ(item->PlayCount, 24);
}

// The first clip once, then the same other clip looped, pass after pass until stopped; an item of
// one clip loops that clip.
TEST_F(SoundManagerTest, FirstThenLoopPlaysTheFirstClipOnceThenLoopsAnother) {
    struct Case {
        const char* name;
        SoundId sound;
        int clips;
    };
    const Case cases[] = {{"three clips", SoundId::General_Incorrect, 3},
                          {"one clip", SoundId::General_Section_Select, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = EnumUtils::ToString(c.sound);
        // Item and label share the sound's name, so each row loads a label of its own. The clips
        // last 0.25 s, which is 15 frames at 60 frames per second.
        AddItem(name, name, c.clips, 0.25f, ClipSelectionType::FirstThenLoop, true);
        ASSERT_TRUE(AddLabel(name));
        int ended = 0;
        const std::string id = sound_->PlaySound(c.sound, [&] { ++ended; });
        engine::AudioSource* source = sound_->GetAudioSource(id);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(ClipOf(id), name + "_0");
        // The item itself is set to loop, yet the source must not loop during the first pass, or
        // the first clip would never end and make way for the next.
        EXPECT_FALSE(source->loop());
        // Fifteen frames for the first clip and one more for the change to the looping clip.
        Frames(16);  // the first pass is over
        // With three clips the looped one may be _1 or _2, so its name is read here and later
        // passes are compared with it.
        const std::string looped = ClipOf(id);
        if (c.clips > 1)
            EXPECT_NE(looped, name + "_0");
        else
            EXPECT_EQ(looped, name + "_0");
        EXPECT_TRUE(source->loop());
        for (int pass = 0; pass < 4; ++pass) {
            // One pass of a 15-frame clip; four rounds show that the choice is not made anew when
            // the loop starts over.
            Frames(15);
            EXPECT_TRUE(sound_->IsPlaying(id));
            EXPECT_TRUE(source->isPlaying());
            EXPECT_EQ(ClipOf(id), looped);
        }
        // Neither the change of clip nor a loop starting over counts as an end; the action waits
        // for StopSound.
        EXPECT_EQ(ended, 0);
        sound_->StopSound(id);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(source->isPlaying());
    }
}

// However an instance goes, its end action runs once, and its slot is free again.
TEST_F(SoundManagerTest, EndActionRunsExactlyOnce) {
    AddItem("Test", "General_Button_Press", 1, 0.1f);
    AddItem("Test", "Music_General", 1, 0.1f, ClipSelectionType::PlayFirst, true);
    auto empty = AddItem("Test", "General_Incorrect", 0, 0.1f);
    ASSERT_TRUE(AddLabel("Test"));
    // The ways fall into two groups: the first four start an instance, while NotLoaded, NoClips
    // and SoundOff are refused and return an empty id.
    enum class Way { End, Stop, StopAfterEnd, StopLooping, NotLoaded, NoClips, SoundOff };
    struct Case {
        const char* what;
        Way way;
    };
    const Case cases[] = {{"natural end", Way::End},          {"stopped", Way::Stop},
                          {"stopped after its end", Way::StopAfterEnd}, {"looping, stopped", Way::StopLooping},
                          {"not loaded", Way::NotLoaded},     {"no clips", Way::NoClips},
                          {"sound effects off", Way::SoundOff}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int ended = 0;
        auto count = [&] { ++ended; };
        // Set in every round, so the switch does not depend on which row ran before.
        sound_->ToggleSound(c.way != Way::SoundOff);
        std::string id;
        switch (c.way) {
            case Way::NotLoaded: id = sound_->PlaySound(SoundId::Beach_Foghorn, count); break;
            case Way::NoClips: id = sound_->PlaySound(SoundId::General_Incorrect, count); break;
            case Way::StopLooping: id = sound_->PlaySound(SoundId::Music_General, count); break;
            default: id = sound_->PlaySound(SoundId::General_Button_Press, count); break;
        }
        const bool starts = c.way == Way::End || c.way == Way::Stop || c.way == Way::StopAfterEnd ||
                            c.way == Way::StopLooping;
        EXPECT_EQ(id.empty(), !starts);
        // A refused request has already run its action by the time PlaySound returns, while one
        // that started has not run it yet, since no frame has been stepped.
        EXPECT_EQ(ended, starts ? 0 : 1);
        if (c.way == Way::Stop) sound_->StopSound(id);
        // The 0.1 s clip lasts 6 frames, so 30 frames are well past a natural end and only the
        // looping sound is still playing.
        Frames(30);
        if (c.way == Way::StopLooping) {
            EXPECT_TRUE(sound_->IsPlaying(id));
            EXPECT_EQ(ended, 0);
            sound_->StopSound(id);
        }
        if (c.way == Way::StopAfterEnd) sound_->StopSound(id);
        // Here the id is already finished, or empty for a refused request. Stopping it again must
        // neither run the action a second time nor queue the slot twice, which the counts of 1 and
        // 20 below would reveal.
        sound_->StopSound(id);
        Frames(2);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(sound_->IsPlaying(id));
        EXPECT_EQ(sound_->AvailableIndices().size(), 20u);
    }
    EXPECT_EQ(empty->PlayCount, 0);  // refused before the count
}

// Only the main request asks the switch; the music switch governs only music requests.
TEST_F(SoundManagerTest, SoundEffectsOffBlocksOnlyTheMainRequest) {
    AddItem("Test", "General_Button_Press", 1, 1.0f);
    AddItem("Test", "Music_General", 1, 1.0f, ClipSelectionType::PlayFirst, true);
    ASSERT_TRUE(AddLabel("Test"));
    sound_->ToggleSound(false);
    int ended = 0;
    EXPECT_EQ(sound_->PlaySound(SoundId::General_Button_Press, [&] { ++ended; }), "");
    EXPECT_EQ(ended, 1);
    // The overload that takes a clip number plays although sound effects are off.
    EXPECT_NE(sound_->PlaySound(SoundId::General_Button_Press, 0, SoundManager::EndAction(), engine::Vector3(), false), "");
    // The id of a raw clip starts with the clip's name and an underscore. rfind with position 0
    // matches only at the start, so npos would mean a refused request or another kind of id.
    EXPECT_NE(sound_->PlaySoundClip(Clip("Raw", 1.0f), 1.0f, false, SpatializeInfo(), {}, false).rfind("Raw_", 0),
              std::string::npos);
    // The last argument marks the request as music, which takes it out of the sound effects switch
    // and puts it under the music switch.
    EXPECT_NE(sound_->PlaySound(SoundId::Music_General, {}, {}, false, true), "");
    // Now the switches are the other way round. The request marked as music is refused, while the
    // same SoundId without the mark counts as an ordinary sound and plays.
    music_->SetMusicOn(false);
    sound_->ToggleSound(true);
    EXPECT_EQ(sound_->PlaySound(SoundId::Music_General, {}, {}, false, true), "");
    EXPECT_NE(sound_->PlaySound(SoundId::Music_General), "");
}

TEST_F(SoundManagerTest, PetVoiceTablePicksTheVoiceOfTheWeightClass) {
    // Pet_Awake and PetVoice_Large_PickMe are loaded as well, so their empty results below come
    // from the table having no such pair and not from a missing item.
    for (const char* name : {"PetVoice_Large_PickMe", "PetVoice_Small_PickMe", "PetVoice_ExtraLarge_Eat_Chew",
                             "PetVoice_Medium_ThoughtBubble", "PetVoice_Small_Groom_Rinse", "Pet_Awake"})
        AddItem("Voices", name, 1, 1.0f);
    ASSERT_TRUE(AddLabel("Voices"));
    struct Case {
        PetWeight weight;
        SoundId sound;
        const char* voice;  // "" for a pair the table lacks
    };
    // Several sounds can share one voice: Pet_Jump and Pet_Reveal both lead to PickMe, with the
    // weight choosing the size in the name. A pair the table lacks plays nothing and does not fall
    // back to the sound itself.
    const Case cases[] = {
        {PetWeight::Heavy, SoundId::Pet_Jump, "PetVoice_Large_PickMe"},
        {PetWeight::Light, SoundId::Pet_Reveal, "PetVoice_Small_PickMe"},
        {PetWeight::ExtraHeavy, SoundId::Pet_EatChew, "PetVoice_ExtraLarge_Eat_Chew"},
        {PetWeight::Medium, SoundId::Pet_RequestBubble, "PetVoice_Medium_ThoughtBubble"},
        {PetWeight::Light, SoundId::Pet_GroomRinse, "PetVoice_Small_Groom_Rinse"},
        {PetWeight::Heavy, SoundId::Pet_Awake, ""},
        {PetWeight::Heavy, SoundId::PetVoice_Large_PickMe, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PetVoiceKey(c.weight, c.sound).ToString());
        const std::string id = sound_->PlayPetVoiceSound(c.weight, c.sound);
        // An instance id is the item's name followed by 11 more characters, so a 32-character id
        // leaves the 21 of PetVoice_Large_PickMe. The check for an empty id keeps the unsigned
        // subtraction from wrapping round.
        EXPECT_EQ(id.substr(0, id.empty() ? 0 : id.size() - 11), c.voice);
    }

    const PetVoiceKey key(PetWeight::Heavy, SoundId::Pet_Jump);
    EXPECT_EQ(key.ToString(), "Heavy,Pet_Jump");
    // The hash is held to an exact number: 2 * 397 is 794, and 794 ^ 35 is 825.
    EXPECT_EQ(key.GetHashCode(), (2 * 397) ^ 35);
    const PetVoiceKey same(PetWeight::Heavy, SoundId::Pet_Jump);
    const PetVoiceKey other(PetWeight::Medium, SoundId::Pet_Jump);
    EXPECT_TRUE(key.Equals(&same));
    EXPECT_FALSE(key.Equals(&other));
    // Equals takes a pointer, and null compares as unequal instead of being dereferenced.
    EXPECT_FALSE(key.Equals(nullptr));
}

// Two labels holding one name: the second copy is refused, and removing either label removes
// the name.
TEST_F(SoundManagerTest, DuplicateItemOfTwoLabels) {
    auto first = AddItem("Lobby", "General_Button_Press", 1, 1.0f, ClipSelectionType::PlayFirst, false, 0.5f);
    AddItem("Habitat", "General_Button_Press", 1, 1.0f, ClipSelectionType::PlayFirst, false, 0.25f);
    AddItem("Habitat", "Beach_Foghorn", 1, 1.0f);
    // An item without a name cannot be taken out by name. It accounts for the single removal
    // message below, since the label's two named items do go.
    auto unnamed = std::make_shared<AudioItem>("");
    engine::ContentCatalog::RegisterAsset<AudioItem>("Audio/Habitat/unnamed", [unnamed] { return unnamed; }, {"Habitat"});
    // Capturing starts before the labels load, because the duplicate is reported while AddLabel
    // runs.
    engine::LogCapture log;
    ASSERT_TRUE(AddLabel("Lobby"));
    ASSERT_TRUE(AddLabel("Habitat"));
    EXPECT_EQ(log.Count("Label: Habitat has a duplicate Audion item Id: General_Button_Press"), 1);
    // The item loaded first stays in place; the later copy does not replace it.
    EXPECT_EQ(sound_->FindItem("General_Button_Press"), first);
    EXPECT_NE(sound_->FindItem("Beach_Foghorn"), nullptr);

    // Removal goes by name and not by object. Habitat's own copy was refused, yet removing Habitat
    // takes out Lobby's item, and the sound no longer plays although Lobby was never removed.
    sound_->RemoveLabel("Habitat");
    EXPECT_EQ(log.Count("An audio item from Label: Habitat Could not be propperly removed."), 1);
    EXPECT_EQ(sound_->FindItem("General_Button_Press"), nullptr);
    EXPECT_EQ(sound_->FindItem("Beach_Foghorn"), nullptr);
    EXPECT_EQ(sound_->PlaySound(SoundId::General_Button_Press), "");

    sound_->PrintLoadedItems();
    EXPECT_TRUE(log.Contains("Loaded Audio Items"));
}

// A sequence plays its sounds one after another (a sound that starts nothing is passed over),
// then runs its end action once; a stopped sequence never does.
TEST_F(SoundManagerTest, SequencesPlayInTurnAndStopWithoutTheirEndAction) {
    AddItem("Test", "General_Button_Press", 1, 0.25f);
    AddItem("Test", "General_Button_Release", 1, 0.25f);
    ASSERT_TRUE(AddLabel("Test"));
    // The order of plays and ends is read from the log, so audio logging has to be on before the
    // first sequence starts. The switch is static and would outlast this test, hence the reset
    // further down.
    engine::AudioLog::SetEnabled(true);
    engine::LogCapture log;
    int ended = 0;
    // Beach_Foghorn is not loaded, so it is the sound to be passed over. The two end actions add 1
    // and 10, so the total tells which of them ran: 1 for this sequence only, 11 for both.
    const int first = sound_->PlaySoundSequence(
        {SoundId::General_Button_Press, SoundId::Beach_Foghorn, SoundId::General_Button_Release}, [&] { ++ended; });
    const int second =
        sound_->PlaySoundSequence({SoundId::General_Button_Release, SoundId::General_Button_Press}, [&] { ended += 10; });
    // Sequence ids are plain numbers counted up from 0, so 0 is a valid id and cannot stand for
    // failure.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Ten frames fall inside the 15-frame first sound, so the second sequence is stopped in the
    // middle of a sound, with another still to come.
    Frames(10);
    sound_->StopSoundSequence(second);
    sound_->StopSoundSequence(7);  // no such sequence
    // The first sequence needs about 30 frames for its two clips, so 60 more leave ample time for
    // a wrongly continued second sequence to show itself.
    Frames(60);
    engine::AudioLog::SetEnabled(false);
    EXPECT_EQ(ended, 1);
    const int press = log.IndexOf("[Audio] play General_Button_Press");
    const int pressEnd = log.IndexOf("[Audio] end General_Button_Press");
    // The search starts at pressEnd because the second sequence logged its own play of
    // General_Button_Release at the very beginning; a search from the top would find that one.
    const int release = log.IndexOf("[Audio] play General_Button_Release", pressEnd);
    EXPECT_GE(press, 0);
    EXPECT_GT(pressEnd, press);
    EXPECT_GT(release, pressEnd);
    // The stopped sequence's first sound played to its end; its second never started.
    EXPECT_EQ(log.Count("[Audio] play General_Button_Press"), 1);
}

// A clip of n frames requested before the tween pass of frame 1 ends in frame n; requested after
// it, in frame n + 1. Either way the source is silent from the end of that frame.
TEST_F(SoundManagerTest, InstanceEndsInTheFrameItsClipStops) {
    AddItem("Test", "General_Button_Press", 1, 0.25f);  // 15 frames
    ASSERT_TRUE(AddLabel("Test"));
    struct Case {
        const char* when;
        bool afterTweens;
        int endFrame;
    };
    const Case cases[] = {{"between frames", false, 15}, {"in LateUpdate", true, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        int frame = 0;
        int endedIn = 0;
        std::string id;
        // The lambda captures frame by reference, so endedIn receives the number of the frame in
        // which the action runs, not the one in which the sound was requested.
        auto request = [&] {
            id = sound_->PlaySound(SoundId::General_Button_Press, [&] { endedIn = frame; });
        };
        int hook = 0;
        if (c.afterTweens) {
            // LateUpdate comes after the tween pass, so the new instance misses frame 1 and counts
            // its 15 frames from frame 2, ending in frame 16.
            hook = engine::Engine::Instance()->AddStageCallback(engine::FrameStage::LateUpdate, "SoundTest", 0, [&] {
                if (frame == 1 && id.empty()) request();
            });
        } else {
            request();
        }
        engine::AudioSource* source = nullptr;
        bool playingBeforeEnd = false;
        // The counter is raised before Step, so callbacks see the number of the frame they run in.
        // Twenty frames go past both expected ends, so a late end is recorded with its real
        // number.
        for (frame = 1; frame <= 20; ++frame) {
            engine_->Step();
            // The source is fetched while the instance is alive and kept, so it can still be asked
            // whether it plays in the frame where the instance ends.
            if (!source && !id.empty()) source = sound_->GetAudioSource(id);
            // Still playing one frame earlier, silent in the end frame: together they fix the end
            // from both sides.
            if (frame == c.endFrame - 1) playingBeforeEnd = sound_->IsPlaying(id);
            if (frame == c.endFrame) {
                ASSERT_NE(source, nullptr);
                EXPECT_FALSE(source->isPlaying());
            }
        }
        // The callback holds references to this round's local variables, so it must be gone before
        // they leave scope. A hook of 0 means none was added.
        if (hook) engine::Engine::Instance()->RemoveStageCallback(hook);
        EXPECT_EQ(endedIn, c.endFrame);
        EXPECT_TRUE(playingBeforeEnd);
        EXPECT_FALSE(sound_->IsPlaying(id));
    }
}

}  // namespace
