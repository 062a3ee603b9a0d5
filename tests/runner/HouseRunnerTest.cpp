// The house tile's props played through petapp in the habitat over a save with one pet: three
// faucet taps within 10 s record one "Faucet", both switches record one "Disco", and the O key
// flips the bathroom door's light. (The two awards fill the meter, whose reveal then takes the
// screen, so the party's end by a switch is left to the unit tests.)

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/runner/RunnerProcess.h"

namespace {

// The whole event log as one text. It is read after petapp has ended; a file that can't be opened
// gives an empty text, and the counts of 1 then fail.
std::string HouseEvents(const std::string& data) {
    std::ifstream file(data + "/Analytics/events.jsonl");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The three tests share this way into the habitat. The three seconds at the end come after the
// transition is reported and before the first scroll or walk.
const char* const kHouseStart =
    "until \"[StartMgr] StartUp Successful.\" 30\n"
    "unlock \"terrier\" 1\n"
    "goto \"Habitat\"\n"
    "until \"[LocationMgr] Location Transition Complete\" 120\n"
    "seconds 3\n";

TEST(HouseRunner, FaucetSwitchesAndTheDoorLight) {
    const std::string data = MakeTempDir("house_props");
    // The faucet's state is asked after the first tap, while the other two are still to come, and
    // the three taps lie about a second apart, well within the ten. The camera goes to each switch
    // before it is tapped. The door light is asked on both sides of the O key.
    const ProcessResult r = RunPetapp("--data '" + data + "' --seed 3 --script -",
                                      std::string(kHouseStart) +
                                          "scroll-to \"Faucet\" 0.5\n"
                                          "seconds 1\n"
                                          "tap-object \"Faucet\"\nseconds 1\n"
                                          "state \"Faucet\"\n"
                                          "tap-object \"Faucet\"\nseconds 1\n"
                                          "tap-object \"Faucet\"\nseconds 1\n"
                                          "scroll-to \"LeftSwitch\" 0.5\nseconds 1\n"
                                          "tap-object \"LeftSwitch\"\nseconds 0.5\n"
                                          "scroll-to \"RightSwitch\" 0.5\nseconds 1\n"
                                          "tap-object \"RightSwitch\"\nseconds 3\n"
                                          "state \"PartyMode\"\n"
                                          "state \"BathroomDoorLight\"\n"
                                          "key o\nseconds 0.2\n"
                                          "state \"BathroomDoorLight\"\n"
                                          "state \"Bathroom\"\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(FieldOf(r.output, "state Faucet FaucetFX", "on"), "1") << r.output;
    const std::string events = HouseEvents(data);
    // The quotes round the value make it an exact match. Three taps must add up to one event, and
    // the two switches likewise.
    EXPECT_EQ(CountOf(events, "\"value\":\"Faucet\""), 1) << events;
    EXPECT_EQ(CountOf(events, "\"value\":\"Disco\""), 1) << events;
    const size_t firstParty = r.output.find("state PartyMode PartyModeFX");
    ASSERT_NE(firstParty, std::string::npos) << r.output;
    // Asked three seconds after the second switch: the party is still on, and its flare as well.
    EXPECT_EQ(FieldOf(r.output.substr(firstParty), "state PartyMode PartyModeFX", "active"), "1") << r.output;
    EXPECT_EQ(FieldOf(r.output.substr(firstParty), "state PartyMode PartyModeFX", "flare"), "1") << r.output;
    const size_t lightBefore = r.output.find("state BathroomDoorLight BathroomDoorFX");
    ASSERT_NE(lightBefore, std::string::npos) << r.output;
    // Starting one character further on finds the second print of the same object, the one after
    // the key.
    const size_t lightAfter = r.output.find("state BathroomDoorLight BathroomDoorFX", lightBefore + 1);
    ASSERT_NE(lightAfter, std::string::npos) << r.output;
    // Only a difference is asked for, so the test doesn't depend on whether the light starts on or
    // off. Cutting the text at each position makes FieldOf read that print and not the first one
    // twice.
    EXPECT_NE(FieldOf(r.output.substr(lightBefore), "state BathroomDoorLight", "active"),
              FieldOf(r.output.substr(lightAfter), "state BathroomDoorLight", "active"))
        << r.output;
    EXPECT_EQ(FieldOf(r.output, "state Bathroom BathroomBehaviour", "load"), "none") << r.output;
}

// A pet dropped on the grooming truck walks in, and the grooming place opens a second later.
TEST(HouseRunner, APetDroppedOnTheTruckOpensTheGroomingPlace) {
    const std::string data = MakeTempDir("house_truck");
    // The walk leaves the pet beside the truck before the camera goes there, so the drag is a
    // short one. The script ends as soon as the transition is attempted and doesn't wait for the
    // grooming place to load.
    const ProcessResult r = RunPetapp("--data '" + data + "' --seed 3 --script -",
                                      std::string(kHouseStart) +
                                          "walk \"terrier\" -6 0 2.5\n"  // beside the truck, brain off
                                          "seconds 5\n"
                                          "scroll-to \"GroomingTruck\" 0.5\n"
                                          "seconds 1\n"
                                          "drag-object \"terrier\" \"GroomingTruck\" 0.5\n"
                                          "until \"Attempt Transition to: PetGrooming\" 10\n");
    ASSERT_EQ(r.status, 0) << r.output;
    const size_t intercepted = r.output.find("[Grooming Truck] Intercepted pet: ");
    ASSERT_NE(intercepted, std::string::npos) << r.output;
    // Searching from the interception onwards checks the order: a transition logged before the
    // truck took the pet wouldn't count.
    EXPECT_NE(r.output.find("Attempt Transition to: PetGrooming", intercepted), std::string::npos) << r.output;
}

}  // namespace

// The house props' state lines in the live habitat: nothing held, the tablet free, the clouds and
// beams drifting, the mirror riding the seat, both side walls inside out while the camera is in
// the room.
TEST(HouseRunner, ThePropsPrintTheirState) {
    const std::string data = MakeTempDir("house_states");
    // The camera stays at the scale while the states are asked, which puts it in the room for the
    // two walls. The light is asked last, three times, with half a second between.
    const ProcessResult r = RunPetapp("--data '" + data + "' --seed 3 --script -",
                                      std::string(kHouseStart) +
                                          "scroll-to \"Scale\" 0.5\n"
                                          "seconds 1\n"
                                          "state \"Scale\"\n"
                                          "state \"HeartBeatTablet\"\n"
                                          "state \"GroomingTruck\"\n"
                                          "state \"CheckupCabinet\"\n"
                                          "state \"Cloud0\"\n"
                                          "state \"WindowBeam0\"\n"
                                          "state \"Mirror\"\n"
                                          "state \"LeftSideWall\"\n"
                                          "state \"RightSideWall\"\n"
                                          "state \"HeartBeatScreen\"\n"
                                          "state \"BlinkingLight0\"\nseconds 0.5\n"
                                          "state \"BlinkingLight0\"\nseconds 0.5\n"
                                          "state \"BlinkingLight0\"\n");
    ASSERT_EQ(r.status, 0) << r.output;
    // Nothing has been dropped on the scale in this script, so it holds no pet and no cooldown is
    // running.
    EXPECT_EQ(FieldOf(r.output, "state Scale ScaleBehaviour", "pet"), "none") << r.output;
    EXPECT_EQ(FieldOf(r.output, "state Scale ScaleBehaviour", "cooldown"), "0.000") << r.output;
    EXPECT_EQ(FieldOf(r.output, "state HeartBeatTablet HeartBeatTablet", "target"), "none") << r.output;
    // The tablet can be picked up but nobody holds it: "allow" is 1 while "dragged" is 0 and there
    // is no target.
    EXPECT_EQ(FieldOf(r.output, "state HeartBeatTablet HeartBeatTablet", "allow"), "1") << r.output;
    EXPECT_EQ(FieldOf(r.output, "state HeartBeatTablet HeartBeatTablet", "dragged"), "0") << r.output;
    EXPECT_EQ(FieldOf(r.output, "state GroomingTruck GroomingTruck", "pet"), "none") << r.output;
    EXPECT_EQ(FieldOf(r.output, "state CheckupCabinet CheckupCabinet", "pet"), "none") << r.output;
    EXPECT_EQ(FieldOf(r.output, "state Cloud0 Cloud", "loop"), "1") << r.output;
    EXPECT_EQ(FieldOf(r.output, "state WindowBeam0 WindowLightBeamFX", "loop"), "1") << r.output;
    EXPECT_EQ(FieldOf(r.output, "state Mirror MirrorBehaviour", "y"), "0.300") << r.output;
    // "left" tells which side a wall is on, so the two differ there, but both must show their
    // inner face.
    EXPECT_EQ(FieldOf(r.output, "state LeftSideWall SideWallBehaviour", "left"), "1") << r.output;
    EXPECT_EQ(FieldOf(r.output, "state LeftSideWall SideWallBehaviour", "face"), "inner") << r.output;
    EXPECT_EQ(FieldOf(r.output, "state RightSideWall SideWallBehaviour", "left"), "0") << r.output;
    EXPECT_EQ(FieldOf(r.output, "state RightSideWall SideWallBehaviour", "face"), "inner") << r.output;
    EXPECT_EQ(FieldOf(r.output, "state HeartBeatScreen HeartBeatTabletFX", "rate"), "1.000") << r.output;
    // On 0.6 s and off 0.9 s: three looks half a second apart see it both on and off.
    std::string seen;
    // Each step cuts the text at one print and takes its digit, then looks for the next print from
    // one character on. Three looks give a text such as "100".
    for (size_t at = r.output.find("state BlinkingLight0 "); at != std::string::npos;
         at = r.output.find("state BlinkingLight0 ", at + 1))
        seen += FieldOf(r.output.substr(at), "state BlinkingLight0 BlinkingLIghtBehaviour", "on");
    EXPECT_EQ(seen.size(), 3u) << r.output;
    // The looks span 1.0 s, longer than either phase, so they can't all fall in one; and they are
    // 0.5 s apart, less than the 0.6 s on, so they can't step over it. Starting 0.2 s into the on
    // phase, they fall at 0.2, 0.7 and 1.2 s: on, off, off.
    EXPECT_NE(seen.find('0'), std::string::npos) << seen;
    EXPECT_NE(seen.find('1'), std::string::npos) << seen;
}
