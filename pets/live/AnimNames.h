/*
 * Gives code one spelling for each state name, as text constants plus an array of them for loops.
 * Each value is the constant's name without its prefix, so PET_GroomDry holds "GroomDry". The text
 * has to match the state machine exactly; a rename here alone would leave callers asking for a
 * state that isn't there. A new name needs both its constant and an entry in All, as the compiler
 * won't notice one left out.
 */
#pragma once
// The state names of the pet state machine.

struct AnimNames {
    // These are plain character pointers: compare them by content, since == would compare
    // addresses.
    static constexpr const char* GENERIC_Idle = "Idle";
    static constexpr const char* GENERIC_Moving = "Moving";
    static constexpr const char* PET_Happy = "Happy";
    static constexpr const char* PET_PickedUp = "PickedUp";
    static constexpr const char* PET_LookUp = "LookUp";
    static constexpr const char* PET_Investigate = "Investigate";
    static constexpr const char* PET_Sit = "Sit";
    static constexpr const char* PET_Reveal = "Reveal";
    static constexpr const char* PET_Chew = "Chew";
    static constexpr const char* PET_Disgust = "Disgust";
    static constexpr const char* PET_Makeover = "Makeover";
    static constexpr const char* PET_React = "React";
    // The dance reactions count from 1, while indexes into All count from 0: this one is All[12].
    static constexpr const char* PET_DanceReact1 = "DanceReact1";
    static constexpr const char* PET_DanceReact2 = "DanceReact2";
    static constexpr const char* PET_Sleep = "Sleep";
    static constexpr const char* PET_WakeUp = "WakeUp";
    static constexpr const char* PET_HappySpin = "HappySpin";
    static constexpr const char* PET_PickMe = "PickMe";
    static constexpr const char* PET_Chomp = "Chomp";
    static constexpr const char* PET_EatReactEnjoy = "EatReactEnjoy";
    // A state of its own, distinct from PET_Disgust.
    static constexpr const char* PET_EatReactDisgust = "EatReactDisgust";
    static constexpr const char* PET_EatReactMeh = "EatReactMeh";
    static constexpr const char* PET_Anticipation = "Anticipation";
    static constexpr const char* PET_GroomCelebrate = "GroomCelebrate";
    static constexpr const char* PET_GroomScrub = "GroomScrub";
    static constexpr const char* PET_GroomRinse = "GroomRinse";
    static constexpr const char* PET_GroomShake = "GroomShake";
    static constexpr const char* PET_GroomDry = "GroomDry";

    // Every name above, in that order.
    static constexpr const char* All[] = {
        GENERIC_Idle, GENERIC_Moving, PET_Happy, PET_PickedUp, PET_LookUp, PET_Investigate, PET_Sit,
        PET_Reveal, PET_Chew, PET_Disgust, PET_Makeover, PET_React, PET_DanceReact1, PET_DanceReact2,
        PET_Sleep, PET_WakeUp, PET_HappySpin, PET_PickMe, PET_Chomp, PET_EatReactEnjoy,
        PET_EatReactDisgust, PET_EatReactMeh, PET_Anticipation, PET_GroomCelebrate, PET_GroomScrub,
        PET_GroomRinse, PET_GroomShake, PET_GroomDry};
};
