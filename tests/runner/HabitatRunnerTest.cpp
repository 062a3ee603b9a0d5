// petapp's habitat over a save of 35 unlocked pets: all created, 30 or 20 on small devices, the
// same pets in the same places for one seed, contiguous live tiles when the camera goes round the
// ring, and every pet put back where it stood after a trip to the lobby.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/runner/RunnerProcess.h"

namespace {

// There are 35 ids, and the tests below write that number out as the expected count and as the
// length of a visit's list. A change here has to be made there too.
const char* const kPets[] = {"terrier",  "poodle",  "dalmatian", "beagle",  "husky",   "corgi",    "pug",
                             "kitten",   "siamese", "persian",   "bunny",   "hamster", "pony",     "parrot",
                             "lion",     "tiger",   "elephant",  "giraffe", "zebra",   "hippo",    "cheetah",
                             "meerkat",  "monkey",  "bison",     "boar",    "rhino",   "welko",    "unicorn",
                             "dragon",   "pegasus", "griffin",   "phoenix", "yeti",    "fairyfox", "moonbunny"};

// Waits for start-up before the first unlock. The tests put this text ahead of the trip to the
// habitat, so the pets are already unlocked when it creates them.
std::string Unlocks() {
    std::string script = "until \"[StartMgr] StartUp Successful.\" 30\n";
    for (const char* id : kPets) script += std::string("unlock \"") + id + "\" 1\n";
    return script;
}

const char* const kEnterHabitat =
    "goto \"Habitat\"\n"
    "until \"[LocationMgr] Location Transition Complete\" 120\n";

// (The transition completes while the habitat's intro still runs: a script waits for it before
// leaving.)

// The lines of the output that start with the text.
std::vector<std::string> HabitatLinesStarting(const std::string& output, const std::string& head) {
    // Matches at the start of the line only and keeps the printed order, which the test of the
    // ring and the test of the return visit both rely on.
    std::vector<std::string> out;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(head, 0) == 0) out.push_back(line);
    return out;
}

// Reads the value after " key=" up to the next space. With key "left", the line "... left=2
// middle=3" gives "2". The space and the equals sign keep "track" from matching "tracks". For the
// last field on a line there is no next space, and substr then takes the rest. A missing key gives
// an empty string, on which stoi and stof throw.
std::string HabitatField(const std::string& line, const std::string& key) {
    const size_t at = line.find(" " + key + "=");
    if (at == std::string::npos) return "";
    const size_t from = at + key.size() + 2;
    return line.substr(from, line.find(' ', from) - from);
}

TEST(HabitatRunner, EveryUnlockedPetUpToTheDevicesCap) {
    struct Case {
        const char* memory;
        int created;
    };
    // With no memory option every pet is expected; 1000 and 500 bring the cap down to 30 and 20.
    // Each case gets a fresh data folder, so no save carries over to the next.
    for (const Case c : {Case{"", 35}, Case{"--memory 1000", 30}, Case{"--memory 500", 20}}) {
        const std::string data = MakeTempDir("habitat_cap");
        const ProcessResult r =
            RunPetapp("--data '" + data + "' " + c.memory + " --script -", Unlocks() + kEnterHabitat + "objects \"PetController\"\n");
        ASSERT_EQ(r.status, 0) << r.output;
        // Counts the pets twice: as logged while they were created, and as objects present when
        // the script asks for them.
        EXPECT_EQ(CountOf(r.output, "Creating pet: "), c.created) << c.memory;
        EXPECT_EQ(CountOf(r.output, " PetController id="), c.created) << r.output;
        // The message belongs to the capped cases alone, so it must be absent when all 35 fit.
        if (c.created < 35)
            EXPECT_TRUE(Has(r, std::to_string(c.created) + " pets created. Pet Cap Reached!")) << r.output;
        else
            EXPECT_FALSE(Has(r, "Pet Cap Reached!")) << r.output;
    }
}

TEST(HabitatRunner, OneSeedGivesTheSamePetsInTheSamePlaces) {
    std::vector<std::string> runs;
    for (int i = 0; i < 2; ++i) {
        // A new folder for each run, so that the two agree because of the seed and not because the
        // second read what the first had saved.
        const std::string data = MakeTempDir("habitat_seed");
        const ProcessResult r = RunPetapp("--data '" + data + "' --seed 7 --now 2026-03-01T10:00:00 --script -",
                                          Unlocks() + kEnterHabitat + "objects \"PetController\"\n");
        ASSERT_EQ(r.status, 0) << r.output;
        std::string lines;
        for (const std::string& line : HabitatLinesStarting(r.output, "Initializing pet: ")) lines += line + "\n";
        // Without the two counts, a pair of runs that printed nothing would compare equal.
        ASSERT_EQ(CountOf(lines, "Initializing pet: "), 35) << r.output;
        // Added to the same text, so the comparison covers both the poses given at the start and
        // the states printed afterwards.
        for (const std::string& line : HabitatLinesStarting(r.output, "state ")) lines += line + "\n";
        ASSERT_EQ(CountOf(lines, " PetController id="), 35) << r.output;
        runs.push_back(lines);
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST(HabitatRunner, TheLiveTilesStayContiguousRoundTheRing) {
    const std::string data = MakeTempDir("habitat_ring");
    std::string script = std::string("until \"[StartMgr] StartUp Successful.\" 30\nunlock \"terrier\" 1\n") + kEnterHabitat;
    // Six tile widths to the right (past the whole ring), then back again.
    for (int i = 1; i <= 6; ++i)
        script += "scroll-to " + std::to_string(i * 30) + " 0.2\nseconds 0.3\nstate \"HabitatTileManager\"\n";
    // Eight stops, from 150 down to -60. With the six on the way out they make the 14 ring lines
    // expected below.
    for (int i = 5; i >= -2; --i)
        script += "scroll-to " + std::to_string(i * 30) + " 0.2\nseconds 0.3\nstate \"HabitatTileManager\"\n";
    script += "objects \"Habitat\"\nstate \"HabitatAmbience\"\n";
    const ProcessResult r = RunPetapp("--data '" + data + "' --script -", script);
    ASSERT_EQ(r.status, 0) << r.output;
    const std::vector<std::string> rings = HabitatLinesStarting(r.output, "state HabitatTileManager HabitatTileManager");
    ASSERT_EQ(rings.size(), 14u) << r.output;
    std::vector<int> middles;
    for (const std::string& line : rings) {
        const int left = std::stoi(HabitatField(line, "left"));
        const int middle = std::stoi(HabitatField(line, "middle"));
        const int right = std::stoi(HabitatField(line, "right"));
        // Adding 4 instead of taking 1 away keeps the remainder from going negative: for middle 0
        // the left tile is 4. On the other side, middle 4 has 0 on its right.
        EXPECT_EQ(left, (middle + 4) % 5) << line;
        EXPECT_EQ(right, (middle + 1) % 5) << line;
        middles.push_back(middle);
    }
    // A tile is 30 units wide and the middle one at x is (x / 30 + 2) modulo 5: x 30 gives 3, x
    // 180 gives 8 and so 3 again, and x -60 gives 0. The way back passes the same tiles in
    // reverse.
    EXPECT_EQ(middles, (std::vector<int>{3, 4, 0, 1, 2, 3, 2, 1, 0, 4, 3, 2, 1, 0})) << r.output;
    // The three shown tiles meet edge to edge.
    std::vector<std::pair<float, float>> shown;
    // Takes the lines of type Habitat, one for each tile, and of those the active ones. Here
    // "left" and "right" are the edges' coordinates, whereas on the manager's lines they are ring
    // indices.
    for (const std::string& line : HabitatLinesStarting(r.output, "state "))
        if (line.find(" Habitat index=") != std::string::npos && HabitatField(line, "active") == "1")
            shown.emplace_back(std::stof(HabitatField(line, "left")), std::stof(HabitatField(line, "right")));
    ASSERT_EQ(shown.size(), 3u) << r.output;
    // Pairs sort by their first value, the left edge, so the tiles stand in order across the world
    // whatever order they were printed in.
    std::sort(shown.begin(), shown.end());
    EXPECT_FLOAT_EQ(shown[0].second, shown[1].first);
    EXPECT_FLOAT_EQ(shown[1].second, shown[2].first);
    // The music and the sky follow the middle tile, ring index 0 at the end.
    std::string lastTile;
    for (const std::string& line : HabitatLinesStarting(r.output, "state "))
        if (line.find(" Habitat index=0 ") != std::string::npos) lastTile = HabitatField(line, "name");
    ASSERT_FALSE(lastTile.empty()) << r.output;
    // The object HabitatAmbience prints a line for its music and another for its sky, told apart
    // by the type that follows its name.
    const std::vector<std::string> music = HabitatLinesStarting(r.output, "state HabitatAmbience MusicHabitatControl");
    ASSERT_EQ(music.size(), 1u) << r.output;
    EXPECT_EQ(HabitatField(music[0], "tile"), lastTile) << music[0];
    // The track is "Music_" and what follows the first underscore in the tile's name: a tile A_B
    // plays Music_B.
    EXPECT_EQ(HabitatField(music[0], "track"), "Music_" + lastTile.substr(lastTile.find('_') + 1)) << music[0];
    EXPECT_EQ(HabitatField(music[0], "tracks"), "5") << music[0];
    const std::vector<std::string> sky = HabitatLinesStarting(r.output, "state HabitatAmbience SkyControl");
    ASSERT_EQ(sky.size(), 1u) << r.output;
    EXPECT_EQ(HabitatField(sky[0], "ready"), "1") << sky[0];
}

TEST(HabitatRunner, PetsComeBackWhereTheyStoodAfterTheLobby) {
    const std::string data = MakeTempDir("habitat_memory");
    const ProcessResult r = RunPetapp("--data '" + data + "' --script -",
                                      Unlocks() + kEnterHabitat + "seconds 3\ngoto \"Lobby\"\n"
                                      "until \"[LocationMgr] Location Transition Complete\" 60\nseconds 3\ngoto \"Habitat\"\n"
                                      "until \"[LocationMgr] New Scene: Habitat finished initializing.\" 60\nseconds 3\n");
    ASSERT_EQ(r.status, 0) << r.output;
    const std::vector<std::string> placed = HabitatLinesStarting(r.output, "Initializing pet: ");
    // Two visits of 35 pets each. This also keeps the subtraction below from wrapping round, as
    // size() is unsigned.
    ASSERT_GE(placed.size(), 70u) << r.output;
    // The first visit uses spawn points (tile 0 in the pose), the second the remembered poses,
    // relative to the live tiles 1 to 3.
    int points = 0, remembered = 0;
    for (size_t i = 0; i < 35; ++i) points += placed[i].find(" tile 0") != std::string::npos ? 1 : 0;
    // Counted from the end, so the last 35 lines are the second visit's even if more than 70 were
    // printed.
    for (size_t i = placed.size() - 35; i < placed.size(); ++i)
        remembered += placed[i].find(" tile 0") == std::string::npos ? 1 : 0;
    EXPECT_EQ(points, 35) << r.output;
    EXPECT_EQ(remembered, 35) << r.output;
}

}  // namespace
