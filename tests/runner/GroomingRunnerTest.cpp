// petapp runs of the grooming salon on a 2400 x 1080 screen over a save of two unlocked pets: the
// first run lists the spots and tools; the same run again scrubs every spot with its tool, reaches
// Decorate, takes a photo (a 1440 x 1080 JPEG with a 640 x 480 thumbnail, one record, one
// completed "Groom"), a second one (one more record, no event), and continues to the other pet.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/render/Texture2D.h"
#include "tests/runner/RunnerProcess.h"

namespace {

// The fixed seed and clock matter to the second test, which reads positions from one run and
// touches them in another. Both runs also need the same screen size, since the positions are in
// pixels.
const char* kGroomArgs = " --screen 2400x1080 --seed 11 --now 2026-03-01T10:00:00Z --script -";

// Both tests begin with this text, so a run that goes on to scrub has gone through the same steps
// and waits as the run that listed the positions.
const std::string kGroomStart =
    "until \"[StartMgr] StartUp Successful.\" 20\n"
    "until \"Landing_CtrlInit Complete\" 10\n"
    "seconds 1\nhide \"Landing_Ctrl\"\n"
    "unlock \"terrier\"\nunlock \"poodle\"\nseconds 1\n"
    "goto \"PetGrooming\"\n"
    "until \"[MiniGameManager] Start Tracking - Groom\" 20\n"
    "seconds 3\n"
    "state \"PetGrooming\"\nobjects \"Grooming.GroomingPetEffect\"\nobjects \"Grooming.GroomingItem\"\n"
    "objects \"Grooming.GroomingPetEffects\"\nobjects \"Grooming.GroomingWindowBackground\"\n";

// One dirt spot: its kind, which picks the tool, and its place in whole screen pixels, as the
// touch commands take it.
struct Spot {
    std::string kind;
    int x = 0, y = 0;
};

// "state NAME Grooming.GroomingPetEffect kind=K clean=C screen=X,Y" lines of dirt spots.
std::vector<Spot> Spots(const std::string& output) {
    std::vector<Spot> spots;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        // The space after the type name keeps out the rig's "GroomingPetEffects" line. Decorations
        // print under the same type as dirt, so they are dropped by their kind.
        if (line.find("Grooming.GroomingPetEffect kind=") == std::string::npos || line.find("kind=decoration") != std::string::npos)
            continue;
        Spot spot;
        // The added 5 and, below, 7 are the lengths of "kind=" and "screen=". A line with
        // "kind=hair" and "screen=900,420" gives hair, 900 and 420.
        const size_t kind = line.find("kind=") + 5;
        spot.kind = line.substr(kind, line.find(' ', kind) - kind);
        const size_t screen = line.find("screen=") + 7;
        const size_t comma = line.find(',', screen);
        spot.x = std::stoi(line.substr(screen, comma - screen));
        // The number may be followed by more text: stoi stops at the first character that isn't a
        // digit.
        spot.y = std::stoi(line.substr(comma + 1));
        spots.push_back(spot);
    }
    return spots;
}

// Gives the name of the tool's object in the scene, which isn't always its tool name: the object
// "Dryer" is used here while the first test looks for "tool=HairDryer". Any kind not listed,
// "stink" among them, falls through to the perfume.
std::string ToolFor(const std::string& kind) {
    if (kind == "dirt") return "Brush";
    if (kind == "leaves") return "Dryer";
    if (kind == "hair") return "Clippers";
    if (kind == "scuffs") return "Buffer";
    return "Perfume";
}

// Drags the tool from its place to the spot and rubs there for three seconds.
std::string Scrub(const std::string& from, const Spot& spot) {
    const std::string at = std::to_string(spot.x) + " " + std::to_string(spot.y);
    // The rub goes back and forth between the spot and a point 25 pixels across and 10 along y, so
    // each move command changes the position.
    const std::string beside = std::to_string(spot.x + 25) + " " + std::to_string(spot.y + 10);
    std::string script = "touch down 0 " + from + "\nseconds 0.1\ntouch move 0 " + at + "\nseconds 0.5\n";
    // Twelve rounds of 0.2 s make 2.4 s of rubbing, after the 0.5 s rest on the spot. The touch
    // stays down from the tool's place until the last line lets go, and a further second passes
    // before the next scrub can begin.
    for (int i = 0; i < 12; ++i) script += "touch move 0 " + beside + "\nseconds 0.1\ntouch move 0 " + at + "\nseconds 0.1\n";
    return script + "touch up 0 " + at + "\nseconds 1\n";
}

TEST(GroomingRunner, TheFirstPetComesInWithItsSpotsAndTheTools) {
    ProcessResult run = RunPetapp("--data '" + MakeTempDir("look") + "'" + kGroomArgs, kGroomStart);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run, "Grooming.GroomingLocation state=Cleaning pet=terrier bubble=none")) << run.output;
    EXPECT_TRUE(Has(run, "rewarded=0 taking=0 transitioning=0")) << run.output;
    EXPECT_FALSE(Spots(run.output).empty()) << run.output;
    // The terrier's rig counts the same dirt spots, none clean yet.
    const size_t rig = run.output.find("Grooming.GroomingPetEffects pet=terrier ");
    // The line is cut out of the output by this position, so the test stops if the rig wasn't
    // printed.
    ASSERT_NE(rig, std::string::npos) << run.output;
    const std::string line = run.output.substr(rig, run.output.find('\n', rig) - rig);
    int counted = 0;
    for (const char* kind : {"dirt", "leaves", "hair", "scuffs", "stink"}) {
        // Moves past the space, the kind and the equals sign to the first digit: for " dirt=3"
        // that is 4 + 2 characters on from the match.
        const size_t at = line.find(std::string(" ") + kind + "=") + std::string(kind).size() + 2;
        counted += std::stoi(line.substr(at));
    }
    // The rig's five counts and the list of single spots come from separate state lines, and the
    // sum must equal the number of spots listed.
    EXPECT_EQ(counted, static_cast<int>(Spots(run.output).size())) << run.output;
    EXPECT_NE(line.find(" complete=0"), std::string::npos) << line;
    EXPECT_TRUE(Has(run, "Grooming.GroomingWindowBackground view=0 views=4")) << run.output;
    EXPECT_EQ(CountOf(run.output, "kind=decoration clean=0.000"), 2) << run.output;
    EXPECT_TRUE(Has(run, "objects Grooming.GroomingItem: 10\n")) << run.output;
    // The " screen=" after the name makes the match exact: without it "tool=Flower" would also be
    // found in "tool=FlowerHat".
    for (const char* tool : {"Brush", "Buffer", "Clippers", "HairDryer", "Perfume", "Flower", "Bowtie", "FlowerHat", "CrayonHat", "TiaraHat"})
        EXPECT_TRUE(Has(run, std::string("tool=") + tool + " screen=")) << tool;
}

TEST(GroomingRunner, EverySpotScrubbedThenTwoPhotosAndTheOtherPet) {
    // This run only finds out where the spots and tools are. It has a data folder of its own, so
    // the run that scrubs starts from an empty one as well and meets the same scene.
    ProcessResult look = RunPetapp("--data '" + MakeTempDir("look") + "'" + kGroomArgs, kGroomStart);
    ASSERT_EQ(look.status, 0) << look.output;
    const std::vector<Spot> spots = Spots(look.output);
    ASSERT_FALSE(spots.empty()) << look.output;
    std::string script = kGroomStart;
    for (const Spot& spot : spots) {
        // The space after the object's name keeps the match to that whole name. An empty field
        // means the tool printed no position, and no drag could be written for it.
        const std::string screen = FieldOf(look.output, "state " + ToolFor(spot.kind) + " ", "screen");
        ASSERT_FALSE(screen.empty()) << spot.kind << "\n" << look.output;
        // The state line prints "x,y" while the touch commands take "x y".
        const std::string from = screen.substr(0, screen.find(',')) + " " + screen.substr(screen.find(',') + 1);
        // Spots of one kind share the same starting point, so each scrub relies on the tool being
        // back in its first place when the touch goes down.
        script += Scrub(from, spot);
    }
    // The first state is asked two seconds after the last scrub, to catch Decorate before a photo
    // is taken. The first photo is then cancelled and the button pressed again, so the second is
    // taken in the same visit, before Continue brings the next pet.
    script += "seconds 2\nstate \"PetGrooming\"\nobjects \"Grooming.GroomingPetEffect\"\n"
              "press \"PictureButton\"\nseconds 3\nstate \"PetGrooming\"\n"
              "press \"CancelPhotoButton\"\nseconds 1\npress \"PictureButton\"\nseconds 3\n"
              "press \"ContinueButton\"\nseconds 5\nstate \"PetGrooming\"\n";
    const std::string data = MakeTempDir("data");
    ProcessResult run = RunPetapp("--data '" + data + "'" + kGroomArgs, script);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run, "Grooming.GroomingLocation state=Decorate pet=terrier")) << run.output;
    EXPECT_TRUE(Has(run, "rewarded=1 taking=0 transitioning=0")) << run.output;
    EXPECT_EQ(CountOf(run.output, "[Grooming] Photo saved: ucp_"), 2) << run.output;
    // Two photos but one activity and one award: the second photo must add neither.
    EXPECT_EQ(CountOf(run.output, "[ANALYTICS] Log Event: Pet_Activity"), 1) << run.output;
    EXPECT_TRUE(Has(run, "\"Activity_Name\":\"Groom\"")) << run.output;
    EXPECT_TRUE(Has(run, "\"Completed\":\"True\"")) << run.output;
    EXPECT_EQ(CountOf(run.output, "Add Progress: Med"), 1) << run.output;
    EXPECT_TRUE(Has(run, "Grooming.GroomingLocation state=Cleaning pet=poodle")) << run.output;

    const size_t saved = run.output.find("[Grooming] Photo saved: ");
    ASSERT_NE(saved, std::string::npos);
    // 24 is the length of "[Grooming] Photo saved: ", and 40 characters are "ucp_" with 36 more.
    // The search found the first such line, so this is the first photo's id.
    const std::string id = run.output.substr(saved + 24, 40);
    ASSERT_EQ(id.rfind("ucp_", 0), 0u) << id;
    // These are the first photo's files, looked for after the run has ended, so the second photo
    // must have left them in place.
    const struct {
        std::string file;
        int width, height;
    } files[] = {{id + ".jpg", 1440, 1080}, {id + "_thumb.jpg", 640, 480}};
    for (const auto& f : files) {
        auto bytes = engine::Files::ReadAllBytes(data + "/UserCreatedPages/" + f.file);
        ASSERT_TRUE(bytes) << f.file;
        engine::Texture2D image(0, 0);
        ASSERT_TRUE(image.LoadImage(*bytes)) << f.file;
        EXPECT_EQ(image.width(), f.width) << f.file;
        EXPECT_EQ(image.height(), f.height) << f.file;
    }
    auto save = engine::Files::ReadAllBytes(data + "/Save/PlayerSave.txt");
    ASSERT_TRUE(save);
    const std::string text(save->begin(), save->end());
    // The closing quote shows that the 40 characters cut from the log are the whole id. The next
    // check leaves it out and counts both photos' records.
    EXPECT_EQ(CountOf(text, "\"Id\":\"" + id + "\""), 1) << text;
    EXPECT_EQ(CountOf(text, "\"Id\":\"ucp_"), 2) << text;
}

}  // namespace
