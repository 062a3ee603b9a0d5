/*
 * Pins the SoundId enum to fixed numbers and names, then ties it to MusicId by name. Both tests go
 * through EnumUtils for listing, printing and parsing, so a renumbered entry, a renamed one or a
 * changed lookup rule shows up here. They share no state and can run in either order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/audio/MusicId.h"
#include "content/audio/SoundId.h"
#include "core/util/EnumUtils.h"

TEST(SoundIdTest, VocabularyHasItsNamesValuesAndOrder) {
    const auto& values = EnumUtils::GetEnumArray<SoundId>();
    // The array has one entry per name, so a value with two names appears twice: 869 entries but
    // 868 distinct numbers.
    ASSERT_EQ(values.size(), 869u);
    std::set<int> distinct;
    for (SoundId v : values) {
        const int n = static_cast<int>(v);
        EXPECT_GE(n, 0);
        EXPECT_LE(n, 1008);
        EXPECT_NE(n, 655);
        distinct.insert(n);
    }
    EXPECT_EQ(distinct.size(), 868u);  // one value carries two names

    struct Case {
        SoundId id;
        int value;
        const char* name;
    };
    const Case cases[] = {
        {SoundId::Unkknown, 0, "Unkknown"},
        {SoundId::Pet_EatChew, 19, "Pet_EatChew"},
        {SoundId::Pet_RequestBubble, 37, "Pet_RequestBubble"},
        {SoundId::General_Button_Release, 442, "General_Button_Release"},
        {SoundId::Arctic_Pets_Slide_Downhill_No_Whistle, 654, "Arctic_Pets_Slide_Downhill"},
        {SoundId::PetVoice_ExtraLarge_Drag, 696, "PetVoice_ExtraLarge_Drag"},
        {SoundId::PetVoice_Large_PickMe, 727, "PetVoice_Large_PickMe"},
        {SoundId::PetVoice_Small_ThoughtBubble, 763, "PetVoice_Small_ThoughtBubble"},
        {SoundId::Pet_Reveal, 766, "Pet_Reveal"},
        {SoundId::SkB_9_AskAnAdult, 1008, "SkB_9_AskAnAdult"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.id), c.value) << c.name;
        // A value with two names prints as just one of them: the row built from
        // Arctic_Pets_Slide_Downhill_No_Whistle expects the text Arctic_Pets_Slide_Downhill.
        EXPECT_EQ(EnumUtils::ToString(c.id), c.name);
    }
    // Passing true makes parsing ignore case. The second name of a shared value still parses, and
    // gives the same enumerator as the first.
    EXPECT_EQ(EnumUtils::ParseEnum<SoundId>("music_general", true), SoundId::Music_General);
    EXPECT_EQ(EnumUtils::ParseEnum<SoundId>("Arctic_Pets_Slide_Downhill_No_Whistle", true),
              SoundId::Arctic_Pets_Slide_Downhill);
}

TEST(SoundIdTest, EveryTrackFromMusicGeneralOnHasItsSound) {
    for (MusicId music : EnumUtils::GetEnumArray<MusicId>()) {
        if (static_cast<int>(music) < static_cast<int>(MusicId::Music_General)) continue;
        // The two enums are joined by name, not by number, so a track at or above Music_General
        // needs a SoundId spelled the same way.
        const SoundId sound = EnumUtils::ParseEnum<SoundId>(EnumUtils::ToString(music), true);
        EXPECT_NE(sound, SoundId::Unkknown) << EnumUtils::ToString(music);
        EXPECT_EQ(EnumUtils::ToString(sound), EnumUtils::ToString(music));
    }
}
