// petapp's pet shelf over a seeded save: the Pets shelf in table order without the locked hidden
// pet, the Safari tab, and an entry at the last revealed pet that clears it from the save.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "tests/runner/RunnerProcess.h"

namespace {

// Checks which pets the shelf lays out, in which order and where its camera stands, by comparing
// printed state lines with literal texts. This prefix is the way into the place: the first test
// puts an unlock before it, the second uses it on a save that an earlier run wrote and the test
// then edited on disk. ShelfLine picks the line of one theme out of the output, and the save is
// read back at the end to see what the entry changed.
const char* const kShelfStart =
    "until \"[StartMgr] StartUp Successful.\" 20\n"
    "goto \"PetInventory\"\n"
    "until \"SetupPetShelf - End\" 30\n"
    "until \"[LocationMgr] Location Transition Complete\" 10\n";

// Returns the first state line of the theme without its line break, or an empty string when there
// is none, which then shows up in the comparison. The space after the theme keeps a longer name
// with the same beginning from matching. On a last line without a break the length becomes huge,
// and substr stops at the end of the text.
std::string ShelfLine(const std::string& output, const std::string& theme) {
    const std::string head = "state PetShelf PetShelf theme=" + theme + " ";
    const size_t at = output.find(head);
    if (at == std::string::npos) return "";
    return output.substr(at, output.find('\n', at) - at);
}

TEST(ShelfRunner, ThePetsShelfThenTheSafariTab) {
    const std::string data = MakeTempDir("shelf_tabs");
    const ProcessResult r = RunPetapp("--data '" + data + "' --script -",
                                      std::string("until \"[StartMgr] StartUp Successful.\" 20\nunlock \"poodle\" 2\n") +
                                          kShelfStart + "place\nstate \"PetShelf\"\nstate \"ScrollInventory\"\n"
                                          "press \"SafariTab\"\nuntil \"SetupPetShelf - Start: Safari\" 10\n"
                                          "until \"SetupPetShelf - End\" 30\nseconds 1\nstate \"PetShelf\"\n"
                                          "state \"ScrollInventory\"\n");
    ASSERT_EQ(r.status, 0) << r.output;
    // The poodle was unlocked with 2 before the shelf was built and shows 0:2, where untouched
    // pets show 1:0. Comparing the whole line also fixes the order and rules out additional slots.
    EXPECT_EQ(ShelfLine(r.output, "Pets"),
              "state PetShelf PetShelf theme=Pets index=0 slots=terrier:1:0;poodle:0:2;dalmatian:1:0;beagle:1:0;"
              "husky:1:0;corgi:1:0;pug:1:0;kitten:1:0;siamese:1:0;persian:1:0;bunny:1:0;hamster:1:0;pony:1:0;"
              "parrot:1:0")
        << r.output;
    // Both themes are printed in the same run; the theme in the line's head keeps this state apart
    // from the one before the tab was pressed.
    EXPECT_EQ(ShelfLine(r.output, "Safari"),
              "state PetShelf PetShelf theme=Safari index=0 slots=lion:1:0;tiger:1:0;elephant:1:0;giraffe:1:0;"
              "zebra:1:0;hippo:1:0;cheetah:1:0;meerkat:1:0;monkey:1:0;bison:1:0;boar:1:0;rhino:1:0")
        << r.output;
    // With the colon this matches only a slot entry, so a mention of the id elsewhere in the log
    // does no harm.
    EXPECT_FALSE(Has(r, "glitterkitty:")) << r.output;
    EXPECT_TRUE(Has(r, "state ScrollInventory ScrollInventory state=Scroll camera=")) << r.output;
    // Changing the tab must not initialise the theme selection a second time.
    EXPECT_EQ(CountOf(r.output, "ThemeSelection_CtrlInit Complete"), 1) << r.output;
}

TEST(ShelfRunner, ASavedLastRevealedPetOpensItsThemeAtItsSlotAndIsCleared) {
    const std::string data = MakeTempDir("shelf_rhino");
    const std::string args = "--data '" + data + "' --script -";
    // This run exists to leave a save with the rhino unlocked; the second run takes the same
    // arguments and so starts on the same folder.
    ProcessResult seed = RunPetapp(args, "until \"[StartMgr] StartUp Successful.\" 20\nunlock \"rhino\" 1\nframes 2\n");
    ASSERT_EQ(seed.status, 0) << seed.output;
    const std::string path = data + "/Save/PlayerSave.txt";
    nlohmann::json save = nlohmann::json::parse(engine::Files::ReadAllText(path).value_or("{}"));
    // A missing file is parsed as an empty object, and the assignment below would quietly add the
    // key to it. Asking for the key first makes sure that a save written by petapp is being
    // edited.
    ASSERT_TRUE(save.contains("LastUnlockedPet")) << save.dump();
    save["LastUnlockedPet"] = "rhino";
    ASSERT_TRUE(engine::Files::WriteAllText(path, save.dump()));

    const ProcessResult r = RunPetapp(args, std::string(kShelfStart) + "state \"PetShelf\"\nstate \"ScrollInventory\"\n");
    ASSERT_EQ(r.status, 0) << r.output;
    // rhino is the twelfth Safari pet: slot 11, in the third row (2.2 units a row), the camera a unit above.
    EXPECT_NE(ShelfLine(r.output, "Safari").find("index=11 slots=lion:1:0;"), std::string::npos) << r.output;
    // The leading semicolon ties the match to the start of a slot; 0:1 reflects the unlock with 1
    // in the seeding run.
    EXPECT_NE(ShelfLine(r.output, "Safari").find(";rhino:0:1"), std::string::npos) << r.output;
    // With the first row at 0 the third lies at -2 * 2.2 = -4.40, and one unit above that is the
    // -3.40 expected as the second number.
    EXPECT_TRUE(Has(r, "state ScrollInventory ScrollInventory state=Scroll camera=3.34,-3.40,")) << r.output;
    const nlohmann::json after = nlohmann::json::parse(engine::Files::ReadAllText(path).value_or("{}"));
    EXPECT_EQ(after["LastUnlockedPet"], "") << after.dump();
}

}  // namespace
