// Pets built, looked at and handed back in the test place "PetStage": the builder's cache, the
// skin file made from the default, the tier glow and its caps, a refused id and a garbage skin.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/runner/RunnerProcess.h"

namespace {

const char* const kStageStart =
    "until \"[StartMgr] StartUp Successful.\" 20\n"
    "goto \"PetStage\"\n"
    "until \"[LocationMgr] Location Transition Complete\" 10\n";

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ExpectAfter(const ProcessResult& r, const std::vector<std::string>& texts) {
    size_t at = 0;
    for (const std::string& text : texts) {
        const size_t found = r.output.find(text, at);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << text << "\n" << r.output;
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
    ExpectAfter(r, {"place: PetStage", "[petapp] spawned terrier", "[petapp] spawned terrier",
                    "state PetBuilder PetBuilder catalogue=51 default=terrier cached=terrier:2",
                    "state terrier PetController id=terrier active=1 behaviour=1 pos=-1.000,",
                    "state terrier PetController id=terrier active=1 behaviour=1 pos=1.000,",
                    "cached=terrier:1", "Release Loaded Asset: AssetHandle(Pet_Terrier", "cached=-"});
    EXPECT_EQ(CountOf(r.output, "Release Loaded Asset: "), 1);
    const std::string skin = ReadAll(data + "/Pets/terrier/PetTexture.png");
    ASSERT_GE(skin.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(skin[0]), 0xFF);  // the default skin, as JPEG
    EXPECT_EQ(static_cast<unsigned char>(skin[1]), 0xD8);
}

TEST(PetStageRunner, ATierTwoPoodleGlowsAnUnknownIdIsRefusedAndAGarbageSkinIsKept) {
    const std::string data = MakeTempDir("pet_stage_poodle");
    std::filesystem::create_directories(data + "/Pets/beagle");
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
    ASSERT_EQ(r.status, 0) << r.output;
    ExpectAfter(r, {"[petapp] spawned poodle", "state poodle PetController id=poodle active=1 behaviour=1 pos=0.000,"});
    EXPECT_TRUE(Has(r, "tier=2 glow=1/4/1")) << r.output;
    EXPECT_TRUE(Has(r, "You are trying to load a pet that does not exist in Data: nosuchpet"));
    EXPECT_TRUE(Has(r, "[petapp] spawn failed: nosuchpet"));
    EXPECT_TRUE(Has(r, "Error reading Pet Texture file! " + data + "/Pets/beagle/PetTexture.png")) << r.output;
    EXPECT_TRUE(Has(r, "[petapp] spawned beagle"));
    EXPECT_EQ(ReadAll(data + "/Pets/beagle/PetTexture.png"), "garbage");
    // Every glow emitter of the poodle is capped at the builder's quality.
    EXPECT_EQ(CountOf(r.output, "cap=500 state="), 7) << r.output;
    EXPECT_FALSE(Has(r, "cap=1000 state=")) << r.output;
}

}  // namespace
