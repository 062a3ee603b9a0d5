// Music: one track at a time, cross-fades that may be interrupted, the switch during a fade, and
// the beat kept across a change of track.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/audio/MusicController.h"
#include "engine/core/Log.h"
#include "tests/content/audio/SoundTestKit.h"

namespace {

// The fixture registers four looping tracks with chosen lengths, and the tests drive the music
// manager frame by frame. Each test keeps the instance id of a track, because the manager forgets
// a track once it is replaced or stopped while the sound manager may still be fading it out. What
// is heard is then read from the sound manager through that id: whether it plays, its fade factor
// and its source. The last test leaves the manager aside and runs a MusicController on an audio
// source of its own.
class MusicManagerTest : public SoundTestKit {
protected:
    void SetUp() override {
        SoundTestKit::SetUp();
        // The lengths serve the beat test: a position late in the 80 s track lies beyond the end
        // of a 30 s one. The item volume of 0.5 lets a test tell it apart from the fade factor.
        AddItem("Misc", "Music_General", 1, 80.0f, ClipSelectionType::PlayFirst, true, 0.5f);
        AddItem("Misc", "Music_Lobby", 1, 30.0f, ClipSelectionType::PlayFirst, true, 0.5f);
        AddItem("Misc", "Music_Beach", 1, 30.0f, ClipSelectionType::PlayFirst, true, 0.5f);
        // Built by hand because this track needs a clip with no samples, whose length is zero.
        auto silent = std::make_shared<AudioItem>("Music_Lab");
        silent->Clips.push_back(engine::AudioClip::Create("Empty", 1, 1000, {}));
        silent->Loop = true;
        engine::ContentCatalog::RegisterAsset<AudioItem>("Audio/Misc/Music_Lab", [silent] { return silent; }, {"Misc"});
        // The label is added last, after its four items are registered.
        ASSERT_TRUE(AddLabel("Misc"));
    }

    // The fade factor alone, from 0 to 1 in these tests; the item's own volume is not part of it.
    float Factor(const std::string& id) const { return sound_->GetVolumeAdjustment(id); }
    // At 60 frames a second 0.75 s is 45 frames, so the tests run 50 to be past the end of a fade.
    static constexpr float kFade = 0.75f;  // 45 frames
};

TEST_F(MusicManagerTest, RequestsThatChangeNothingOnlyWarn) {
    music_->PlayMusic(MusicId::Music_General, kFade, false);
    const std::string id = music_->SoundInstanceId();
    ASSERT_FALSE(id.empty());
    Frames(50);
    struct Case {
        MusicId music;
        const char* warning;
    };
    // No item is registered for Music_Habitat, so its sound cannot start. The running track must
    // survive that, which means it may be faded out only once the new one has started.
    const Case cases[] = {
        {MusicId::Music_General, "Already Playing Music: Music_General - Do Nothing."},
        {MusicId::Unknown, "Error playing music!  No matching soundId found for 'Unknown'!"},
        {MusicId::Music_Habitat, "Error playing music!  Sound didn't start playing for 'Music_Habitat'!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        // A fresh capture for each case keeps the counts apart.
        engine::LogCapture log;
        music_->PlayMusic(c.music, kFade, false);
        EXPECT_EQ(log.Count(c.warning), 1);
        EXPECT_EQ(music_->CurrentMusic(), MusicId::Music_General);
        EXPECT_EQ(music_->SoundInstanceId(), id);
        EXPECT_EQ(sound_->ActiveCount(), 1);
        EXPECT_FLOAT_EQ(Factor(id), 1.0f);
    }

    // None stops the track with a fade.
    engine::LogCapture log;
    // The manager lets go of the track at once, but the sound plays on until its fade ends, hence
    // the id saved earlier.
    music_->PlayMusic(MusicId::None, kFade, false);
    EXPECT_EQ(log.Count("Music ID was set to None"), 1);
    EXPECT_EQ(music_->CurrentMusic(), MusicId::Unknown);
    EXPECT_TRUE(music_->SoundInstanceId().empty());
    EXPECT_TRUE(sound_->IsPlaying(id));
    Frames(50);
    EXPECT_FALSE(sound_->IsPlaying(id));
    music_->StopMusic(kFade);  // nothing playing: nothing to do
    EXPECT_EQ(sound_->ActiveCount(), 0);
}

// A new track during a cross-fade: the track fading out stops at once, the one fading in is
// faded out from where it got to.
TEST_F(MusicManagerTest, CrossFadeInterruptedByAThirdTrack) {
    music_->PlayMusic(MusicId::Music_General, kFade, false);
    const std::string a = music_->SoundInstanceId();
    Frames(50);
    music_->PlayMusic(MusicId::Music_Lobby, kFade, false);
    const std::string b = music_->SoundInstanceId();
    Frames(20);
    // 20 of 45 frames is about 0.44 for a linear fade; the bounds leave room for a frame more or
    // less.
    const float reached = Factor(b);
    EXPECT_GT(reached, 0.3f);
    EXPECT_LT(reached, 0.6f);
    EXPECT_TRUE(sound_->IsPlaying(a));

    music_->PlayMusic(MusicId::Music_Beach, kFade, false);
    const std::string c = music_->SoundInstanceId();
    EXPECT_FALSE(sound_->IsPlaying(a));
    // The fade-out must begin at the level reached. Starting from 1 would be heard as a jump in
    // volume.
    EXPECT_FLOAT_EQ(Factor(b), reached);
    EXPECT_EQ(sound_->ActiveCount(), 2);
    Frames(20);
    EXPECT_LT(Factor(b), reached);
    EXPECT_GT(Factor(c), 0.3f);
    // With the 20 frames before, this makes 50, enough for both 45-frame fades to finish.
    Frames(30);
    EXPECT_FALSE(sound_->IsPlaying(b));
    EXPECT_FLOAT_EQ(Factor(c), 1.0f);
    EXPECT_EQ(music_->CurrentMusic(), MusicId::Music_Beach);
}

// Switched off during a fade-in the track stays silent; switched on it is heard at once.
TEST_F(MusicManagerTest, SwitchOffDuringAFadeInKeepsTheTrackSilent) {
    music_->PlayMusic(MusicId::Music_General, kFade, false);
    const std::string a = music_->SoundInstanceId();
    Frames(50);
    music_->PlayMusic(MusicId::Music_Lobby, kFade, false);
    const std::string b = music_->SoundInstanceId();
    // 10 of 45 frames, so both fades are still running when the switch goes off.
    Frames(10);
    music_->ToggleMusic(false);
    EXPECT_FALSE(music_->MusicOn());
    EXPECT_FLOAT_EQ(Factor(b), 0.0f);
    EXPECT_FALSE(sound_->IsPlaying(a));  // the track fading out is not heard again either
    // Longer than a whole fade: a fade-in left running would have raised the factor again by now.
    // The track itself keeps playing, muted.
    Frames(60);
    EXPECT_FLOAT_EQ(Factor(b), 0.0f);
    EXPECT_TRUE(sound_->IsPlaying(b));
    engine::LogCapture log;
    // With music off a new track cannot start, and the muted one stays current, so switching on
    // brings that one back.
    music_->PlayMusic(MusicId::Music_Beach, kFade, false);
    EXPECT_EQ(log.Count("Error playing music!  Sound didn't start playing for 'Music_Beach'!"), 1);
    music_->ToggleMusic(true);
    EXPECT_FLOAT_EQ(Factor(b), 1.0f);
    // The source gets the factor times the item volume: 1.0 * 0.5.
    EXPECT_FLOAT_EQ(sound_->GetAudioSource(b)->volume(), 0.5f);
}

TEST_F(MusicManagerTest, BeatSyncWrapsTheOldPositionIntoTheNewClip) {
    struct Case {
        MusicId next;
        float expected;
    };
    // 75 s into the old track is two passes of 30 s plus 15 s. An empty clip has no position to
    // wrap into, so it starts at 0.
    const Case cases[] = {{MusicId::Music_Lobby, 15.0f}, {MusicId::Music_Lab, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumUtils::ToString(c.next));
        music_->PlayMusic(MusicId::Music_General, kFade, false);
        const std::string old = music_->SoundInstanceId();
        // 75 s still lies inside the 80 s clip.
        sound_->GetAudioSource(old)->SetTime(75.0f);
        music_->PlayMusic(c.next, kFade, true);
        engine::AudioSource* next = sound_->GetAudioSource(music_->SoundInstanceId());
        ASSERT_NE(next, nullptr);
        EXPECT_NEAR(next->time(), c.expected, 1e-3f);
        // A remainder by a length of zero would give NaN.
        EXPECT_FALSE(std::isnan(next->time()));
        // Stops the track without a fade, so that the next case starts Music_General anew instead
        // of meeting the "Already Playing" warning.
        music_->PlayMusic(MusicId::None, 0.0f, false);
        Frames(3);
        EXPECT_EQ(sound_->ActiveCount(), 0);
    }
    EXPECT_FLOAT_EQ(MusicManager::SyncTime(75.0f, 30.0f), 15.0f);
    EXPECT_FLOAT_EQ(MusicManager::SyncTime(75.0f, 0.0f), 0.0f);
    // A position that already fits the new clip is kept as it is.
    EXPECT_FLOAT_EQ(MusicManager::SyncTime(12.5f, 30.0f), 12.5f);
}

TEST_F(MusicManagerTest, ControllerPlaysItsIntroThenLoopsItsClips) {
    engine::GameObject* object = engine::GameObject::Create("Jukebox");
    auto* controller = object->AddComponent<MusicController>();
    auto* source = object->AddComponent<engine::AudioSource>();
    // The level that later fades climb back to; it is set before Initialize, as are the clips.
    source->SetVolume(0.8f);
    controller->Source = source;
    controller->Intro = Clip("Intro", 0.5f);
    controller->Clips = {Clip("Verse", 2.0f), Clip("Chorus", 2.0f)};
    controller->Initialize();

    controller->PlayIntro();
    EXPECT_EQ(source->clip()->name(), "Intro");
    EXPECT_FALSE(source->loop());
    // The 0.5 s intro lasts 30 frames; one more lets the first clip take over, this time looping.
    Frames(31);
    EXPECT_EQ(source->clip()->name(), "Verse");
    EXPECT_TRUE(source->loop());

    // With two clips the valid numbers are 0 and 1, so 2 leaves the current clip alone.
    controller->PlayMusic(2, 0.5f);  // no such clip
    EXPECT_EQ(source->clip()->name(), "Verse");
    controller->PlayMusic("Chorus", 0.5f);
    EXPECT_EQ(controller->CurrentClip(), 1);
    // A fade-in starts from silence and reaches the source's 0.8, not 1.0.
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    Frames(31);
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
    controller->StopMusic(0.5f);
    Frames(31);
    EXPECT_FALSE(source->isPlaying());

    controller->PlayIntro();
    controller->Terminate();  // the intro's wait is cancelled
    // Long enough for the intro to have given way to "Verse" if the wait were still pending.
    Frames(31);
    EXPECT_EQ(source->clip()->name(), "Intro");
}

}  // namespace
