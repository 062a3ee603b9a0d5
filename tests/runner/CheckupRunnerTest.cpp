// petapp runs of the vet check-up over a save of two unlocked pets: the first pet comes in with
// its marks; a bandage dragged onto the boo-boo brings the clipboard button in; the card gives
// bronze, reports the visit, awards Small progress and the other pet comes in.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/runner/RunnerProcess.h"

namespace {

// Drives the check-up through petapp scripts and reads its state from the printed lines. Both
// tests share one opening script, which unlocks two pets, enters the place and prints its marks
// and tools. The bandage test runs it twice: the first run tells where the mark and the bandage
// are on screen, and the second drags between those points. This works because seed, clock and
// opening are the same in both runs.
const char* kCheckupArgs = " --seed 7 --now 2026-03-01T10:00:00Z --script -";

// Both pets are unlocked before the place is entered, so there is a second one to come in after
// the first. The 3 seconds let the first pet arrive before its state is printed.
const std::string kCheckupStart =
    "until \"[StartMgr] StartUp Successful.\" 20\n"
    "until \"Landing_CtrlInit Complete\" 10\n"
    "seconds 1\nhide \"Landing_Ctrl\"\n"
    "unlock \"terrier\"\nunlock \"poodle\"\nseconds 1\n"
    "goto \"PetCheckup\"\n"
    "until \"[MiniGameManager] Start Tracking - Checkup\" 20\n"
    "seconds 3\n"
    "state \"PetCheckup\"\nobjects \"Checkup.CheckupPetEffect\"\nobjects \"Checkup.CheckupItem\"\n";

TEST(CheckupRunner, TheFirstPetComesInWithItsMarksAndTheTools) {
    ProcessResult run = RunPetapp("--data '" + MakeTempDir("look") + "'" + kCheckupArgs, kCheckupStart);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run, "Checkup.CheckupLocation state=Cleaning pet=terrier button=out transitioning=0")) << run.output;
    EXPECT_TRUE(Has(run, "objects Checkup.CheckupPetEffect: 8\n")) << run.output;
    EXPECT_TRUE(Has(run, "objects Checkup.CheckupItem: 7\n")) << run.output;
    for (const char* group : {"measuring", "eyes", "temperature", "nose", "heart", "bandage"})
        EXPECT_TRUE(Has(run, std::string("group=") + group + " clean=0.000 screen=")) << group;
    EXPECT_TRUE(Has(run, "state HeartMonitor Checkup.CheckupItem tool=HeartMonitor")) << run.output;
    EXPECT_TRUE(Has(run, "held=0 heart=0")) << run.output;
    EXPECT_TRUE(Has(run, "held=0 tape=\"\"")) << run.output;
}

TEST(CheckupRunner, ABandageOnTheBooBooBringsTheButtonAndTheCardGivesBronze) {
    ProcessResult look = RunPetapp("--data '" + MakeTempDir("look") + "'" + kCheckupArgs, kCheckupStart);
    ASSERT_EQ(look.status, 0) << look.output;
    const std::string booboo = FieldOf(look.output, "state BooBooMark ", "screen");
    const std::string bandage = FieldOf(look.output, "state Bandaid_0 ", "screen");
    // An empty field means there is no position to use; stop here rather than send a touch without
    // coordinates.
    ASSERT_FALSE(booboo.empty()) << look.output;
    ASSERT_FALSE(bandage.empty()) << look.output;
    // The field is x,y but the touch commands take the two apart by a space: 640,360 becomes 640
    // 360.
    const std::string to = booboo.substr(0, booboo.find(',')) + " " + booboo.substr(booboo.find(',') + 1);
    const std::string from = bandage.substr(0, bandage.find(',')) + " " + bandage.substr(bandage.find(',') + 1);
    // The finger goes down on the bandage, moves to the mark, stays there for a second and lifts
    // at the same point; the last waits leave time for the card to open and the pets to change.
    const std::string script = kCheckupStart + "touch down 0 " + from + "\nseconds 0.2\ntouch move 0 " + to +
                               "\nseconds 1\ntouch up 0 " + to + "\nseconds 1\nstate \"PetCheckup\"\n" +
                               "press \"ClipboardButton\"\nseconds 3\nstate \"Clipboard\"\nseconds 5\nstate \"PetCheckup\"\n";
    ProcessResult run = RunPetapp("--data '" + MakeTempDir("data") + "'" + kCheckupArgs, script);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run, "Checkup.CheckupLocation state=Cleaning pet=terrier button=in transitioning=0")) << run.output;
    EXPECT_TRUE(Has(run, "Checkup.Clipboard grade=bronze opening=0 checks=1")) << run.output;
    EXPECT_EQ(CountOf(run.output, "[ANALYTICS] Log Event: Pet_Activity"), 1) << run.output;
    EXPECT_TRUE(Has(run, "\"Activity_Name\":\"Checkup\"")) << run.output;
    EXPECT_TRUE(Has(run, "\"Completed\":\"True\"")) << run.output;
    const size_t points = run.output.find("\"Points_Awarded\":");
    ASSERT_NE(points, std::string::npos);
    // The quoted key and its colon are 17 characters, so this is the value's first character: a
    // digit, not a quote or a minus sign.
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(run.output[points + 17]))) << run.output;
    EXPECT_EQ(CountOf(run.output, "Add Progress: Small"), 1) << run.output;
    EXPECT_TRUE(Has(run, "Checkup.CheckupLocation state=Cleaning pet=poodle button=out transitioning=0")) << run.output;
}

}  // namespace
