// petapp on the pet shelf over a seeded save: a tap on a pet's marker focuses it and sends
// "Pet_Browse", the back key zooms out without leaving the place, a drag settles or snaps back,
// and the colour button of an uncoloured pet leads to the salon.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/runner/RunnerProcess.h"

namespace {

// Plays the pet shelf through petapp, each run on a temp data folder named for its case, and
// judges it by the printed output and the recorded analytics events. The scripts begin with this
// prefix, which unlocks the poodle, enters the shelf place and waits until both the shelf set-up
// and the place change are logged. The two seconds after that leave time before the first tap or
// drag. ExpectFocusLines then checks the order of the printed texts, and FocusEvents reads the
// events once the process has ended.
const char* const kFocusStart =
    "until \"[StartMgr] StartUp Successful.\" 20\n"
    "unlock \"poodle\" 1\n"
    "goto \"PetInventory\"\n"
    "until \"SetupPetShelf - End\" 30\n"
    "until \"[LocationMgr] Location Transition Complete\" 10\n"
    "seconds 2\n";

// A missing events file gives an empty string, so the counts made on it come out as 0.
std::string FocusEvents(const std::string& data) {
    std::ifstream file(data + "/Analytics/events.jsonl");
    std::stringstream events;
    events << file.rdbuf();
    return events.str();
}

// The search goes on behind each match, so the texts must come in this order, and a text listed
// twice needs two occurrences. The ASSERT leaves only this helper; the calling test goes on.
void ExpectFocusLines(const ProcessResult& r, const std::vector<std::string>& texts) {
    size_t at = 0;
    for (const std::string& text : texts) {
        const size_t found = r.output.find(text, at);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << text << "\n" << r.output;
        at = found + text.size();
    }
}

// The pet's id as used in object names and state lines, then the two values its browse event must
// carry. The locked flag is text because the event sends it as a string parameter.
struct BrowseCase {
    const char* pet;
    const char* name;
    const char* locked;
};

TEST(ShelfFocusRunner, ATapOnAMarkerFocusesThePetAndTheBackKeyZoomsOut) {
    // The poodle, unlocked by the prefix, must report True and the untouched terrier False, so
    // both values of the parameter are covered.
    for (const BrowseCase& c : std::vector<BrowseCase>{{"poodle", "Poodle", "True"}, {"terrier", "Terrier", "False"}}) {
        const std::string data = MakeTempDir(std::string("shelf_focus_") + c.pet);
        const ProcessResult r = RunPetapp("--data '" + data + "' --script -",
                                          std::string(kFocusStart) + "tap-object \"PetInventoryItem_" + c.pet +
                                              "\"\nseconds 1.5\nstate \"ScrollInventory\"\nkey back\nseconds 2\n"
                                              "state \"ScrollInventory\"\nplace\n");
        ASSERT_EQ(r.status, 0) << r.output;
        // The first two texts belong to the state printed after the tap, the next two to the one
        // printed after the back key. The place name is searched only behind those, so the earlier
        // goto cannot satisfy it.
        ExpectFocusLines(r, {std::string("state=Focused camera="), std::string(" size=1.35 focused=") + c.pet,
                        "state ScrollInventory ScrollInventory state=Scroll camera=", " size=3.50 focused=none",
                        "PetInventory"});
        EXPECT_FALSE(Has(r, "ConfirmMessage_CtrlInit Complete")) << "the back key asks nothing here\n" << r.output;
        const std::string events = FocusEvents(data);
        // The count covers the whole run: the tap sends the event once, and zooming out with the
        // back key must not send it again.
        EXPECT_EQ(CountOf(events, "\"event\":\"Pet_Browse\""), 1) << events;
        // The whole parameter object is matched as text, so the order of its keys and the lack of
        // spaces count too.
        EXPECT_NE(events.find(std::string(R"({"name":"Pet_Name","type":"string","value":")") + c.name + "\"}"),
                  std::string::npos)
            << events;
        EXPECT_NE(events.find(std::string(R"({"name":"Pet_Locked","type":"string","value":")") + c.locked + "\"}"),
                  std::string::npos)
            << events;
    }
}

TEST(ShelfFocusRunner, ADragUpAndReleaseSettlesOrSnapsBack) {
    const std::string data = MakeTempDir("shelf_drag");
    const ProcessResult r =
        RunPetapp("--data '" + data + "' --script -", std::string(kFocusStart) + "drag 1000 400 1000 1100 0.5\nseconds 2\n");
    ASSERT_EQ(r.status, 0) << r.output;
    // Which of the three endings the drag gets is left open; one of them must be logged, and the
    // slide must also report its end.
    const bool settled = Has(r, "Ease in") || Has(r, "Snap back top") || Has(r, "Snap back bottom");
    EXPECT_TRUE(settled) << r.output;
    EXPECT_TRUE(Has(r, "End Slide")) << r.output;
}

TEST(ShelfFocusRunner, TheColourButtonOfAnUncolouredPetLeadsToTheSalon) {
    const std::string data = MakeTempDir("shelf_color");
    const ProcessResult r = RunPetapp("--data '" + data + "' --script -",
                                      std::string(kFocusStart) + "tap-object \"PetInventoryItem_poodle\"\nseconds 2\n"
                                                                 "press \"Color\"\nuntil \"Go To Salon\" 5\n"
                                                                 "until \"[LocationMgr] Location Transition Complete\" 30\nplace\n");
    ASSERT_EQ(r.status, 0) << r.output;
    // The place name counts only when it is printed after the button's own line.
    ExpectFocusLines(r, {"Go To Salon", "PetSalon"});
}

}  // namespace
