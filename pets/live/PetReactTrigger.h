/*
 * Lists the events a pet can react to and gives their names to the enum helpers, which the console
 * signal and the state line use to turn text into a trigger and back.
 */
#pragma once
// What a pet reacts to.

#include <cstdint>

#include "core/util/EnumUtils.h"

enum class PetReactTrigger : int32_t {
    // Stands for no trigger: ReactTo ignores it, and it is the starting value of a reaction's
    // Trigger.
    None = 0,
    Cannon = 1,
    Volcano = 2,
    Bathroom = 3,
    HeartMonitor = 4,
    Scale = 5,
    HouseSeat = 6,
    AntHill = 7,
    Mud = 8,
    SeagullPoop = 9,
    SnowGlobe = 10,
    SnowBall = 11,
    FishJump = 12,
    IceCrack = 13,
    Igloo = 14,
    TreatTasty = 15,
    TreatMeh = 16,
    TreatGross = 17,
    Scrubbed = 18,
    Rinsing = 19,
    OceanSplash = 20,
    ShellDrop = 21,
    PourSand = 22,
    SandDrop = 23,
    BurrowLaunch = 24,
    GrassSurprise = 25,
    CloudBarf = 26,
    RainbowFountain = 27,
    StarTree = 28,
    WackAMole = 29,
    SnowSlide = 30,
    SnowmanBuildCorrect = 31,
    SnowmanBuildWrong = 32,
    Shake = 33,
    Groomed = 34,
    SpoutDrop = 35,
};
// Repeats the enumerators in the same order. A new trigger must be added here too, and needs a row
// in the reaction table to get bubbles of its own.
ENUM_NAMES(PetReactTrigger, None, Cannon, Volcano, Bathroom, HeartMonitor, Scale, HouseSeat, AntHill, Mud, SeagullPoop,
           SnowGlobe, SnowBall, FishJump, IceCrack, Igloo, TreatTasty, TreatMeh, TreatGross, Scrubbed, Rinsing,
           OceanSplash, ShellDrop, PourSand, SandDrop, BurrowLaunch, GrassSurprise, CloudBarf, RainbowFountain,
           StarTree, WackAMole, SnowSlide, SnowmanBuildCorrect, SnowmanBuildWrong, Shake, Groomed, SpoutDrop)
