// Pets built, looked at and handed back in the test place "PetStage": the builder's cache, the
// skin file made from the default, the tier glow and its caps, a refused id and a garbage skin.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "tests/runner/RunnerProcess.h"

namespace {

// Scripts petapp on the test stage, then checks three kinds of evidence: the log in its order,
// counts of log lines, and the files left in the data folder. ExpectAfter follows a sequence of
// events through the output, and ReadAll fetches skins and analytics once the process has ended.
// Each test has a data folder of its own, which one of them fills before the run to plant a broken
// skin. Every script begins with this start, because the pets and props belong to the stage it
// opens.
const char* const kStageStart =
    "until \"[StartMgr] StartUp Successful.\" 20\n"
    "goto \"PetStage\"\n"
    "until \"[LocationMgr] Location Transition Complete\" 10\n";

// A file that cannot be opened gives an empty string and no error, so callers must check the
// content. Binary mode keeps the image bytes unchanged.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Checks that the texts occur in the given order, with anything between them. The ASSERT leaves
// only this helper: the test is marked as failed, but its later checks still run.
void ExpectAfter(const ProcessResult& r, const std::vector<std::string>& texts) {
    size_t at = 0;
    for (const std::string& text : texts) {
        const size_t found = r.output.find(text, at);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << text << "\n" << r.output;
        // Continues behind the match, so the same text listed twice needs two occurrences, as with
        // the two spawned terriers below.
        at = found + text.size();
    }
}

TEST(PetStageRunner, TwoTerriersShareOneTemplateAndGoBackWithTheRelease) {
    const std::string data = MakeTempDir("pet_stage_terriers");
    const ProcessResult r = RunPetapp("--data '" + data + "' --script -",
                                      std::string(kStageStart) +
                                          "seconds 1\nplace\n"
                                          "spawn \"terrier\" -1 0 2\n"
                                          "seconds 1\n"
                                          "spawn \"terrier\" 1 0 2\n"
                                          "seconds 1\n"
                                          "state \"PetBuilder\"\n"
                                          "objects \"PetController\"\n"
                                          "despawn \"terrier\"\nseconds 1\nstate \"PetBuilder\"\n"
                                          "despawn \"terrier\"\nseconds 1\nstate \"PetBuilder\"\n");
    ASSERT_EQ(r.status, 0) << r.output;
    // The number after terrier: in cached= follows the pets in use. It is 2 with both alive, 1
    // after the first despawn, and the entry is gone, shown as a dash, after the second. The
    // release must come between those last two states.
    ExpectAfter(r, {"place: PetStage", "[petapp] spawned terrier", "[petapp] spawned terrier",
                    "state PetBuilder PetBuilder catalogue=51 default=terrier cached=terrier:2",
                    // The first has had two seconds to wander off; the second stands where it came.
                    "state terrier PetController id=terrier active=1 behaviour=1 pos=",
                    "state terrier PetController id=terrier active=1 behaviour=1 pos=1.000,",
                    "cached=terrier:1", "Release Loaded Asset: AssetHandle(Pet_Terrier", "cached=-"});
    // Two pets but one release, so both were built from a single loaded asset.
    EXPECT_EQ(CountOf(r.output, "Release Loaded Asset: "), 1);
    const std::string skin = ReadAll(data + "/Pets/terrier/PetTexture.png");
    // Also catches a missing file, which reads as empty, before the two bytes are indexed.
    ASSERT_GE(skin.size(), 2u);
    // Without the cast a signed char would hold -1 here and never equal 255.
    EXPECT_EQ(static_cast<unsigned char>(skin[0]), 0xFF);  // the default skin, as JPEG
    EXPECT_EQ(static_cast<unsigned char>(skin[1]), 0xD8);
}

TEST(PetStageRunner, ATierTwoPoodleGlowsAnUnknownIdIsRefusedAndAGarbageSkinIsKept) {
    const std::string data = MakeTempDir("pet_stage_poodle");
    std::filesystem::create_directories(data + "/Pets/beagle");
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // petapp starts.
    std::ofstream(data + "/Pets/beagle/PetTexture.png", std::ios::binary) << "garbage";
    const ProcessResult r = RunPetapp("--data '" + data + "' --script -",
                                      std::string(kStageStart) +
                                          "unlock \"poodle\" 2\n"
                                          "spawn \"poodle\" 0 0 4\n"
                                          "spawn \"nosuchpet\"\n"
                                          "spawn \"beagle\"\n"
                                          "seconds 1\n"
                                          "state \"poodle\"\n"
                                          "particles\n");
    // The refused id does not end the script: the beagle after it is still spawned and the status
    // stays 0.
    ASSERT_EQ(r.status, 0) << r.output;
    ExpectAfter(r, {"[petapp] spawned poodle", "state poodle PetController id=poodle active=1 behaviour=1 pos=0.000,"});
    EXPECT_TRUE(Has(r, "tier=2 glow=1/4/1")) << r.output;
    EXPECT_TRUE(Has(r, "You are trying to load a pet that does not exist in Data: nosuchpet"));
    EXPECT_TRUE(Has(r, "[petapp] spawn failed: nosuchpet"));
    EXPECT_TRUE(Has(r, "Error reading Pet Texture file! " + data + "/Pets/beagle/PetTexture.png")) << r.output;
    EXPECT_TRUE(Has(r, "[petapp] spawned beagle"));
    // The unreadable skin is reported and the beagle appears all the same, but its file must not
    // be replaced by the default.
    EXPECT_EQ(ReadAll(data + "/Pets/beagle/PetTexture.png"), "garbage");
    // Every glow emitter of the poodle is capped at the builder's quality.
    EXPECT_EQ(CountOf(r.output, "cap=500 state="), 7) << r.output;
    // The count above would not notice a further emitter with another cap; this rules out one left
    // at 1000.
    EXPECT_FALSE(Has(r, "cap=1000 state=")) << r.output;
}

TEST(PetStageRunner, AWalkArrivesOnceAndThePetStands) {
    const std::string data = MakeTempDir("pet_stage_walk");
    // The way from (0, 2) to (3, 4) is about 3.6 units, some 2.4 seconds at speed 1.5. The state
    // after one second therefore finds the pet walking, and the one four seconds later finds it
    // standing.
    const ProcessResult r = RunPetapp("--data '" + data + "' --script -",
                                      std::string(kStageStart) +
                                          "requests off\n"  // a care request would stop the walk
                                          "spawn \"terrier\" 0 0 2\n"
                                          "seconds 1\n"
                                          "walk \"terrier\" 3 0 4\n"
                                          "seconds 1\n"
                                          "state \"terrier\"\n"
                                          "seconds 4\n"
                                          "state \"terrier\"\n"
                                          "walk \"nobody\" 0 0 0\n");
    // The arrival has to be logged between the moving state and the standing one.
    ExpectAfter(r, {"[petapp] spawned terrier", "moving=1 nav=1 speed=1.500 dragged=0 held=none",
                    "terrier arrived at Destination.",
                    "pos=3.000,0.083,4.000 tier=0 glow=0/0/0 moving=0 nav=1 speed=1.500 dragged=0 held=none"});
    // ExpectAfter would accept a repeated arrival, so the count is checked separately.
    EXPECT_EQ(CountOf(r.output, "terrier arrived at Destination."), 1);
    EXPECT_TRUE(Has(r, "no live pet nobody")) << r.output;
}

TEST(PetStageRunner, APetGoesIntoTheSeatThenIntoThePondAndTheBlockLandsOnTheFloor) {
    const std::string data = MakeTempDir("pet_stage_carry");
    // Each scroll comes before the drags that depend on it. The last drag names a screen point
    // instead of an object, so where the Block lands depends on the scroll position set just
    // before.
    const ProcessResult r = RunPetapp("--data '" + data + "' --script -",
                                      std::string(kStageStart) +
                                          "scroll-to 5.5 0.1\n"
                                          "seconds 0.5\n"
                                          "spawn \"terrier\" 5.5 0 2.5\n"
                                          "seconds 1\n"
                                          "drag-object \"terrier\" \"Seat\"\n"
                                          "seconds 1\n"
                                          "state \"Seat\"\n"
                                          "state \"terrier\"\n"
                                          "drag-object \"terrier\" \"Pond\"\n"
                                          "seconds 2\n"
                                          "state \"Seat\"\n"
                                          "state \"terrier\"\n"
                                          "scroll-to 3 0.1\n"
                                          "seconds 0.5\n"
                                          "drag-object \"Block\" 700 600\n"
                                          "seconds 2\n"
                                          "state \"Block\"\n");
    ASSERT_EQ(r.status, 0) << r.output;
    // The seat is full after the first drop and empty after the second, so dragging the pet on to
    // the pond must also free the seat. The held= field of the terrier has to change along with
    // it.
    ExpectAfter(r, {"Interceptor: Seat recieved: terrier", "state Seat DragIntercept load=terrier full=1 highlighted=0",
                    "dragged=0 held=Seat", "\"Activity_Name\":\"Puddle\"", "End Drop",
                    "state Seat DragIntercept load=none full=0 highlighted=0", "dragged=0 held=none",
                    "[Touch] drag-object Block", "End Drop", "state Block SceneObject pos="});
    const std::string events = ReadAll(data + "/Analytics/events.jsonl");
    // A dot does not match a line break in this regex syntax, so the three values must stand in
    // this order on one line, that is, in a single event.
    const std::regex pillows("\"value\":\"Pillows\".*\"value\":\"Terrier\".*\"value\":\"Home\"");
    const std::regex puddle("\"value\":\"Puddle\".*\"value\":\"Terrier\".*\"value\":\"Beach\"");
    EXPECT_TRUE(std::regex_search(events, pillows)) << events;
    EXPECT_TRUE(std::regex_search(events, puddle)) << events;
    // The block's landing point is on the floor (its navigation mesh lies a voxel above y 0).
    std::smatch m;
    // The groups are x, y and z. Asking for drop=0 and held=none on the same line accepts the
    // Block only once its fall is over.
    const std::regex block("state Block SceneObject pos=(-?[0-9.]+),(-?[0-9.]+),(-?[0-9.]+) .* drop=0 held=none");
    ASSERT_TRUE(std::regex_search(r.output, m, block)) << r.output;
    // Group 2 is the height: 0.083, where the terrier stands after its walk, would pass, and 0.2
    // would not.
    EXPECT_NEAR(std::stof(m[2].str()), 0.0f, 0.1f);
}

}  // namespace
