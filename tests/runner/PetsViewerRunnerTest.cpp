// The pet viewer played through petapp: a pet chosen by its button, an animation by its button,
// the mirror switched, an animation requested with an end callback, then the close button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/runner/RunnerProcess.h"

namespace {

// Each search begins where the last match ended, so the texts must come in the order of the list
// and one stretch of output can't serve two entries. A failed ASSERT leaves only this helper, and
// the test that called it goes on to its own checks.
void ExpectViewerLinesInOrder(const ProcessResult& r, const std::vector<std::string>& texts) {
    size_t at = 0;
    for (const std::string& text : texts) {
        const size_t found = r.output.find(text, at);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << text << "\n" << r.output;
        // Going past the whole match, not just its start, makes a text listed twice need two
        // separate occurrences.
        at = found + text.size();
    }
}

TEST(PetsViewerRunner, ATerrierIsChosenAnimatedMirroredAndTheCloseButtonLeadsToTheLobby) {
    const std::string data = MakeTempDir("pets_viewer");
    // The script goes in on standard input. Presses wait for the start-up and transition messages,
    // because the viewer's buttons belong to a place that has to be loaded first. The `until`
    // before `state` holds the close button back until the end callback has been logged.
    const ProcessResult r = RunPetapp("--data '" + data + "' --script -",
                                      "until \"[StartMgr] StartUp Successful.\" 20\n"
                                      "goto \"PetsViewer\"\n"
                                      "until \"[LocationMgr] Location Transition Complete\" 10\n"
                                      "seconds 1\n"
                                      "press \"PetBtn_terrier\"\n"
                                      "seconds 1\n"
                                      "press \"AnimBtn_Happy\"\n"
                                      "objects \"PetViewer_Ctrl\"\n"
                                      "materials \"terrier\"\n"
                                      "press \"MirrorBtn\"\n"
                                      "place\n"
                                      "materials \"terrier\"\n"
                                      "seconds 1\n"
                                      "animate \"terrier\" Happy\n"
                                      "until \"[petapp] animation Happy ended for terrier\" 10\n"
                                      "state \"terrier\"\n"
                                      "press \"CloseBtn\"\n"
                                      "until \"Attempt Transition to: Lobby\" 5\n"
                                      "seconds 3\n"
                                      "place\n");
    // A failed script line gives a nonzero status, so stopping here keeps the checks below from
    // judging a run that was cut short.
    ASSERT_EQ(r.status, 0) << r.output;
    ExpectViewerLinesInOrder(r, {"Btn Clicked: terrier", "Selected Pet Button: terrier", "Instantiating Pet: terrier",
                                 "Animation Selected: Happy", "Selected Animation Button: Happy",
                                 "[PET]  Setting New Happy Animation end delegate.",
                                 "[PET] Happy Animation ended. Playing End Action...",
                                 "[petapp] animation Happy ended for terrier", "last=Happy",
                                 "Attempt Transition to: Lobby", "place: Lobby"});
    // Choosing the animation, mirroring and the later `animate` must all work on the pet already
    // there, not create another.
    EXPECT_EQ(CountOf(r.output, "Instantiating Pet: "), 1);
    // The newline in the expected text pins the end of the line, so `sliding=0` can't match the
    // start of a longer value.
    EXPECT_TRUE(Has(r, "PetViewer_Ctrl pet=terrier texture=none anim=Happy pets=0 sliding=0\n")) << r.output;
    // The mirror button switches the skin's mirrored mapping off.
    const size_t pressed = r.output.find("place: PetsViewer");
    // The first `place` command stands between the two `materials` commands, so its line splits
    // the output into before and after the mirror press.
    ASSERT_NE(pressed, std::string::npos);
    // This also fails when the scale is missing altogether, since npos is the largest size_t and
    // can't be less than `pressed`.
    EXPECT_LT(r.output.find("scale (2.000, 2.000)"), pressed) << r.output;
    EXPECT_EQ(r.output.find("scale (2.000, 2.000)", pressed), std::string::npos) << r.output;
}

}  // namespace
