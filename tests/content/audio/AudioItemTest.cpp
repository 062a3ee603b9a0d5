// Audio items read from JSON (broken ones refused with the reason), a clip that cannot be used
// failing only the items that use it, and the shipped items: one per sound of the AudioData
// table, under its bundle's label.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/audio/AudioItem.h"
#include "core/util/EnumUtils.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "tests/content/audio/SoundTestKit.h"

namespace {

// Each test works in a temporary content root: it writes clips there, then either hands JSON
// straight to AudioItem::Parse or builds a manifest and goes through the catalog, a label and the
// sound manager. The first path shows what parsing accepts, the second shows when a bad clip is
// noticed and who pays for it. The last test leaves the root aside and runs the same parser over
// the shipped assets, comparing the sound table with the manifest. Order matters on the catalog
// path: files, then manifest, then label, then requests.
class AudioItemTest : public SoundTestKit {
protected:
    // A 16-bit mono WAV of 0.1 s at 8 kHz under the root; `keep` bytes of it when not 0.
    void WriteWav(const std::string& file, size_t keep = 0) {
        // 800 samples at 8000 per second make the 0.1 s, and at 2 bytes each they take 1600 bytes.
        // A `keep` of 400 therefore cuts the file off inside its sound data.
        std::vector<uint8_t> bytes = engine::WavWriter::Encode(std::vector<int16_t>(800, 8000), 1, 8000);
        if (keep != 0) bytes.resize(keep);
        // A fatal assertion returns from this helper only; the calling test carries on and is
        // still marked as failed.
        ASSERT_TRUE(engine::Files::WriteAllBytes(engine::Files::Combine(root_, file), bytes));
    }
};

TEST_F(AudioItemTest, ReadsItsFieldsAndRefusesBrokenOnes) {
    WriteWav("Audio/Clips/Pop.wav");
    WriteWav("Audio/Clips/Half.wav", 400);
    std::string error;
    // Clip paths in the JSON are relative to the root passed in, and the name comes from the first
    // argument, since the JSON has no name of its own.
    auto item = AudioItem::Parse("Beach_Foghorn",
                                 R"({"Clips": ["Audio/Clips/Pop.wav", "Audio/Clips/Pop.wav"], "Volume": 0.5,
                                     "ClipType": 2, "Loop": true,
                                     "SpatialData": {"Enabled": true, "SpatialBlend": 1, "MinDist": 2,
                                                     "MaxDist": 40, "RolloffMode": 1}})",
                                 root_, error);
    ASSERT_TRUE(item) << error;
    EXPECT_EQ(item->Name(), "Beach_Foghorn");
    ASSERT_EQ(item->Clips.size(), 2u);
    EXPECT_EQ(item->Clips[0], item->Clips[1]);  // one file, decoded once
    // The clip is named after its file, without folder or extension.
    EXPECT_EQ(item->Clips[0]->name(), "Pop");
    EXPECT_FLOAT_EQ(item->Clips[0]->length(), 0.1f);
    EXPECT_FLOAT_EQ(item->Volume, 0.5f);
    // The JSON stores enums as numbers: ClipType 2 is PlayInSequence here, and RolloffMode 1 below
    // is Linear.
    EXPECT_EQ(item->ClipType, ClipSelectionType::PlayInSequence);
    EXPECT_TRUE(item->Loop);
    ASSERT_TRUE(item->SpatialData);
    EXPECT_TRUE(item->SpatialData->Enabled);
    EXPECT_FLOAT_EQ(item->SpatialData->MaxDist, 40.0f);
    EXPECT_EQ(item->SpatialData->RolloffMode, engine::AudioRolloffMode::Linear);

    // An empty list is accepted while a missing one is refused below, so "Clips" is the one field
    // this item must have. The rest fall back to full volume, PlayFirst and no spatial data.
    auto plain = AudioItem::Parse("Plain", R"({"Clips": []})", root_, error);
    ASSERT_TRUE(plain) << error;
    EXPECT_FLOAT_EQ(plain->Volume, 1.0f);
    EXPECT_EQ(plain->ClipType, ClipSelectionType::PlayFirst);
    EXPECT_FALSE(plain->SpatialData);

    // `reason` is only a fragment of the expected message, so the wording around it may change
    // freely.
    struct Case {
        const char* json;
        const char* reason;
    };
    // The two huge numbers are valid JSON and fit a double, but a float ends near 3.4e38, so 9e91
    // and -1e39 must be refused rather than turn into infinity. ClipType 4 is the first value past
    // the allowed range. The last two paths must fail for where they point, not because the file
    // is absent.
    const Case cases[] = {
        {"[1, 2]", "is not a JSON object"},
        {"{\"Clips\": ", "is not a JSON object"},
        {"{\"Volume\": 1}", "has no \"Clips\" list"},
        {R"({"Clips": [], "ClipType": 4})", "\"ClipType\" is not a whole number from 0 to 3"},
        {R"({"Clips": [], "Volume": "loud"})", "\"Volume\" is not a number"},
        {R"({"Clips": [], "Volume": 9e91})", "\"Volume\" is not a number"},
        {R"({"Clips": [], "SpatialData": {"MaxDist": -1e39}})", "\"MaxDist\" is not a number"},
        {R"({"Clips": [], "SpatialData": {"RolloffMode": "log"}})", "\"RolloffMode\" is not a whole number"},
        {R"({"Clips": ["../Secret.wav"]})", "not a path inside the assets folder"},
        {R"({"Clips": ["/etc/passwd"]})", "not a path inside the assets folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Declared inside the loop so that a reason left by an earlier case cannot satisfy this
        // one.
        std::string why;
        EXPECT_FALSE(AudioItem::Parse("Broken", c.json, root_, why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

// A clip that cannot be used fails only the items that use it: a missing file at load, a file
// that cannot be decoded at the item's first request. The rest of the label loads and plays.
TEST_F(AudioItemTest, ABrokenClipFailsOnlyTheItemsThatUseIt) {
    WriteWav("Audio/Clips/Pop.wav");
    // The file exists, so the check at load lets it pass; the missing data shows only when it is
    // decoded.
    WriteWav("Audio/Clips/Half.wav", 400);
    ASSERT_TRUE(engine::Files::WriteAllText(root_ + "/Audio/Clips/Noise.ogg", "not a sound at all"));
    // `clips` is a ready-made JSON array that is pasted into the item's text as it stands.
    struct Item {
        const char* name;
        const char* clips;
    };
    // One item is good, two share the truncated clip, one names a file that does not exist and one
    // names a file that is not sound. Beach_Foghorn also lists the good clip, which shows that a
    // single bad clip is enough to fail an item.
    const Item items[] = {
        {"General_Button_Press", R"(["Audio/Clips/Pop.wav"])"},
        {"Beach_Foghorn", R"(["Audio/Clips/Pop.wav", "Audio/Clips/Half.wav"])"},
        {"General_Incorrect", R"(["Audio/Clips/Half.wav"])"},
        {"General_UI_Swish", R"(["Audio/Clips/None.wav"])"},
        {"General_Section_Select", R"(["Audio/Clips/Noise.ogg"])"},
    };
    std::string manifest = R"({"assets": [)";
    for (const Item& item : items) {
        const std::string file = std::string("Audio/Misc/") + item.name + ".json";
        ASSERT_TRUE(engine::Files::WriteAllText(root_ + "/" + file, std::string(R"({"Clips": )") + item.clips + "}"));
        // The text ends in '[' before the first entry and in '}' after each one, so a comma goes
        // in only between entries.
        if (manifest.back() == '}') manifest += ",";
        manifest += R"({"key": ")" + file + R"(", "kind": "audioitem", "file": ")" + file + R"(", "labels": ["Misc"]})";
    }
    ASSERT_TRUE(engine::Files::WriteAllText(root_ + "/manifest.json", manifest + "]}"));
    ASSERT_TRUE(engine::ContentCatalog::LoadManifest(root_));

    // The capture starts before the label loads and lives to the end of the test, so the counts
    // below cover loading and both passes.
    engine::LogCapture log;
    // Loading the label succeeds even though one of its items is left out.
    ASSERT_TRUE(AddLabel("Misc"));
    EXPECT_EQ(log.Count("Label: Misc: the audio item General_UI_Swish has a clip that cannot be used: there is no "
                        "file " + root_ + "/Audio/Clips/None.wav; it is left out"), 1);
    EXPECT_EQ(sound_->FindItem("General_UI_Swish"), nullptr);
    EXPECT_FALSE(log.Contains("Half.wav"));  // nothing decoded yet

    // `line` stays empty when the request itself should warn of nothing: the good item has no
    // fault, and General_UI_Swish was already reported at load.
    struct Request {
        SoundId sound;
        bool plays;
        std::string line;  // the warning of its first request
    };
    const Request requests[] = {
        {SoundId::General_Button_Press, true, ""},
        {SoundId::Beach_Foghorn, false,
         "[SoundMgr] The audio item Beach_Foghorn has a clip that cannot be used: " + root_ +
             "/Audio/Clips/Half.wav is truncated"},
        {SoundId::General_Incorrect, false,
         "[SoundMgr] The audio item General_Incorrect has a clip that cannot be used: " + root_ +
             "/Audio/Clips/Half.wav is truncated"},
        {SoundId::General_UI_Swish, false, ""},
        {SoundId::General_Section_Select, false,
         "[SoundMgr] The audio item General_Section_Select has a clip that cannot be used: " + root_ +
             "/Audio/Clips/Noise.ogg cannot be decoded"},
    };
    // The second pass repeats every request to show that a failure is remembered: the results are
    // the same, but the warnings are not logged again.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Request& r : requests) {
            SCOPED_TRACE(EnumUtils::ToString(r.sound) + " pass " + std::to_string(pass));
            int ended = 0;
            // The callback counts how often the sound is reported as ended. No frame runs before
            // the check, so a refused request must call it before PlaySound returns.
            const std::string id = sound_->PlaySound(r.sound, [&] { ++ended; });
            EXPECT_EQ(!id.empty(), r.plays);
            if (!r.plays) {
                EXPECT_EQ(ended, 1);  // at once
                EXPECT_EQ(sound_->FindItem(EnumUtils::ToString(r.sound)), nullptr);
            }
            if (!r.line.empty()) {
                // The count runs over both passes, so a repeated warning in the second would make
                // it 2.
                EXPECT_EQ(log.Count(r.line), 1) << "once, at the first request";
            }
            // No frames pass in this loop, so without the stop the good sound of the first pass
            // would still be active in the second.
            sound_->StopSound(id);
        }
    }
    // The clip two items share is decoded once.
    EXPECT_EQ(log.Count("[Audio] AudioClip Half: " + root_ + "/Audio/Clips/Half.wav is truncated"), 1);
    EXPECT_EQ(log.Count("[Audio] AudioClip Noise: " + root_ + "/Audio/Clips/Noise.ogg cannot be decoded"), 1);
    EXPECT_EQ(log.Count("Cannot load"), 0);
}

// The shipped content: every sound a bundle of the AudioData table lists has an item under the
// bundle's label that loads; music loops; one item plays a first clip then loops one of two.
TEST_F(AudioItemTest, ShippedItemsCoverTheAudioDataBundles) {
    const std::string assets = PETAPP_ASSETS_DIR;
    auto table = engine::Files::ReadAllText(assets + "/Data/AudioData.json");
    auto manifest = engine::Files::ReadAllText(assets + "/manifest.json");
    ASSERT_TRUE(table && manifest);
    const nlohmann::json entries = nlohmann::json::parse(*manifest)["assets"];
    const nlohmann::json bundles = nlohmann::json::parse(*table)["Bundles"];
    std::map<std::string, std::string> labelOf;  // manifest file -> its one label
    // Only the first label of an entry is read, and at(0) throws if the list is empty.
    for (const auto& entry : entries)
        if (entry["kind"] == "audioitem") labelOf[entry["file"]] = entry["labels"].at(0);

    size_t items = 0;
    int firstThenLoop = 0;
    for (const auto& bundle : bundles) {
        const std::string label = bundle["Id"];
        for (const auto& sound : bundle["Items"]) {
            const std::string name = sound;
            SCOPED_TRACE(label + "/" + name);
            const std::string file = "Audio/" + label + "/" + name + ".json";
            // This must come before the lookup below: operator[] would add an empty entry for a
            // missing file and so alter the size compared at the end.
            ASSERT_EQ(labelOf.count(file), 1u);
            EXPECT_EQ(labelOf[file], label);
            auto text = engine::Files::ReadAllText(assets + "/" + file);
            ASSERT_TRUE(text);
            std::string error;
            auto item = AudioItem::Parse(name, *text, assets, error);
            ASSERT_TRUE(item) << error;
            ASSERT_FALSE(item->Clips.empty());
            for (const auto& clip : item->Clips) EXPECT_GT(clip->length(), 0.0f);
            // rfind with position 0 can match only at the start, which makes it a prefix test.
            if (name.rfind("Music_", 0) == 0) {
                EXPECT_TRUE(item->Loop);
            }
            // Three clips are one opening clip plus the two from which the loop is chosen.
            if (item->ClipType == ClipSelectionType::FirstThenLoop && item->Clips.size() == 3) ++firstThenLoop;
            ++items;
        }
    }
    // Each table entry was found in the manifest above; equal totals add the other direction, so
    // an audio item in the manifest that no bundle lists fails here.
    EXPECT_EQ(items, labelOf.size());
    EXPECT_EQ(firstThenLoop, 1);

    // Sums the size of the regular files under Audio, item JSON as well as clips, and keeps the
    // total below 3 MiB (3,145,728 bytes).
    uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(assets + "/Audio"))
        if (file.is_regular_file()) bytes += file.file_size();
    EXPECT_LT(bytes, 3u * 1024 * 1024);
}

}  // namespace
