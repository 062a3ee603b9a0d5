// petapp's commands that read and touch any object by name: state lines through the components'
// printers, taps and drags where objects are drawn, named keys, the signals log and the
// sub-commands of a command word.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/runner/RunnerProcess.h"

namespace {

// Runs petapp with scripts that name objects, keys and commands, and checks the lines it prints.
// Table-driven tests give a scene's arguments, a script and the expected lines; two helpers pick
// out lines by prefix or check that texts follow one another. Scripts that need the started app
// begin with this wait, while the probe scenes are opened by argument and need only some frames or
// seconds.
const char* const kObjectsStarted = "until \"[StartMgr] StartUp Successful.\" 20\n";

// The output's lines that begin with `prefix`, in order.
std::vector<std::string> LinesStarting(const std::string& output, const std::string& prefix) {
    // A line is kept only if the prefix sits at position 0; the same text further along a line
    // does not count.
    std::vector<std::string> out;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

// Each text after the one before it in the output.
void ExpectInOrder(const ProcessResult& r, const std::vector<std::string>& texts) {
    // The search position moves past each match, so a text listed twice must occur twice, as
    // "[Signal] LocationEnterComplete" does in the place-change test. A failed ASSERT leaves only
    // this helper, and the calling test carries on.
    size_t at = 0;
    for (const std::string& text : texts) {
        const size_t found = r.output.find(text, at);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << text << "\n" << r.output;
        at = found + text.size();
    }
}

TEST(ObjectsRunner, StateAndObjectsPrintTheProbesAndTheStartedApp) {
    struct Case {
        const char* name;
        std::string args, script;
        std::vector<std::string> lines;  // the state lines, in order
    };
    // Expected lines are prefixes, which lets a row stop before values that vary, such as an
    // animation's time. In the started app row the same line is expected twice because `state` and
    // `objects` both print it.
    const Case cases[] = {
        {"physics probe", "--scene PhysicsProbe --screen 1334x750", "frames 5\nstate \"ProbeBox\"\nobjects \"Rigidbody\"\n",
         {"state ProbeBox Collider kind=\"box\" enabled=1 trigger=0 x=0.000 y=2.000 z=0.000 width=1.000 height=1.000 "
          "depth=1.000",
          "state ProbeBox Renderer type=\"MeshRenderer\" enabled=1 ",
          "state ProbeBall1 Rigidbody ", "state ProbeBall2 Rigidbody ", "state ProbeBall3 Rigidbody "}},
        {"fx probe", "--scene FxProbe", "seconds 3\nobjects \"ParticleSystem\"\n",
         {"state Capped ParticleSystem path=\"Capped\" particles=250 cap=250 state=\"playing\"",
          "state Burst ParticleSystem path=\"Burst\" particles=30 cap=1000 state=\"playing\"",
          "state Stopped ParticleSystem path=\"Stopped\" particles=0 cap=1000 state=\"stopped\""}},
        {"animation probe", "--scene AnimProbe", "frames 30\nstate \"ProbeAnimator\"\nstate \"ProbeSkeleton\"\n",
         {"state ProbeAnimator Animator controller=\"AnimProbe\" playing=1 speed=1.000 layers=1 state=\"Idle\" time=",
          "state ProbeAnimator Renderer type=\"MeshRenderer\" enabled=1 ",
          "state ProbeSkeleton Renderer type=\"MeshRenderer\" enabled=1 ",
          "state ProbeSkeleton SkeletonAnimation data=\"ProbeSkeleton\" playing=1 animation=\"shake\" loop=1 "
          "timeScale=1.000"}},
        {"navigation probe", "--scene NavProbe", "seconds 1\nstate \"Agent00\"\n",
         {"state Agent00 NavMeshAgent enabled=1 onMesh=1 hasPath=1 pending=0 stopped=0 remaining="}},
        {"audio probe", "--scene AudioProbe", "frames 5\nstate \"Speaker\"\n",
         {"state Speaker AudioSource clip=\"Tone\" enabled=1 playing=1 loop=1 volume=1.000 pitch=1.000 time="}},
        {"started app", "", std::string(kObjectsStarted) + "goto \"Lobby\"\nseconds 2\nstate \"LocationManager\"\n"
                                                          "objects \"LocationManager\"\n",
         {"state LocationManager LocationManager place=\"Lobby\" state=\"Ready\"",
          "state LocationManager LocationManager place=\"Lobby\" state=\"Ready\""}},
        {"started screens", "", std::string(kObjectsStarted) + "goto \"Lobby\"\nseconds 2\nstate \"DialogManager\"\n"
                                                              "objects \"Text\"\n",
         {"state DialogManager DialogManager canvases=2 screens=3 registered=\"Landing_Ctrl,Navigation_Ctrl,"
          "LoadingScreen_Ctrl\"",
          "state NewPetsText Text text=\"0\" enabled=0 fontSize=64 size=64 fits=1", "state LoadingText Text text=\"Loading...\" "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProcessResult r = RunPetapp(c.args + " --data '" + MakeTempDir("objstate") + "' --script -", c.script);
        ASSERT_EQ(r.status, 0) << r.output;
        const std::vector<std::string> lines = LinesStarting(r.output, "state ");
        // The counts must agree before the loop, both to catch extra state lines and to keep the
        // index inside the expected list.
        ASSERT_EQ(lines.size(), c.lines.size()) << r.output;
        for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].rfind(c.lines[i], 0), 0u) << lines[i];
    }
}

TEST(ObjectsRunner, TapAndDragObjectsWhereTheyAreDrawn) {
    struct Case {
        const char* name;
        std::string args, script;
        std::vector<std::string> inOrder;
    };
    // At 1334x750 the middle of the screen is (667, 375), and that is where ProbeBox is expected
    // to be touched. The button row goes further and checks that the tap opened the shelf.
    const Case cases[] = {
        {"a UI button", "", std::string(kObjectsStarted) + "goto \"Lobby\"\nseconds 2\ntap-object \"PetsButton\"\nseconds 5\nplace\n",
         {"[Touch] tap-object PetsButton at ", "MyPets Button Pressed", "place: PetInventory Ready"}},
        {"a collider", "--scene PhysicsProbe --screen 1334x750", "frames 5\ntap-object \"ProbeBox\"\n",
         {"[Touch] tap-object ProbeBox at 667.000 375.000"}},
        {"between two objects", "--scene PhysicsProbe --screen 1334x750 --log-frames",
         "frames 5\ndrag-object \"ProbeBox\" \"ProbeTrigger\" 0.25\n",
         {"[Touch] drag-object ProbeBox from 667.000 375.000 to 1044.188 265.222"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProcessResult r = RunPetapp(c.args + " --data '" + MakeTempDir("objtouch") + "' --script -", c.script);
        ASSERT_EQ(r.status, 0) << r.output;
        ExpectInOrder(r, c.inOrder);
    }
}

TEST(ObjectsRunner, ALetterKeyReachesTheKeystrokeListener) {
    // The start-up's keystroke listener sends the five-finger signal on the key 5.
    ProcessResult r = RunPetapp("--log-signals --data '" + MakeTempDir("objkeys") + "' --script -",
                                std::string(kObjectsStarted) + "key 5\nkey up\nkey space\n");
    ASSERT_EQ(r.status, 0) << r.output;
    // The script sends three keys, 5, up and space, and exactly one signal may result, so the
    // other two must not trigger it.
    EXPECT_EQ(CountOf(r.output, "[Signal] FiveFingerTouch"), 1) << r.output;
}

TEST(ObjectsRunner, SignalsAreLoggedInSendOrderOnAPlaceChange) {
    // Going to Lobby and then to Landing makes the enter signal appear once after each transition
    // attempt, which the ordered list below tells apart.
    ProcessResult r = RunPetapp("--log-signals --data '" + MakeTempDir("objsignals") + "' --script -",
                                std::string(kObjectsStarted) + "goto \"Lobby\"\nseconds 2\ngoto \"Landing\"\nseconds 2\nplace\n");
    ASSERT_EQ(r.status, 0) << r.output;
    ExpectInOrder(r, {"[Signal] DialogManagerInitialized", "[Signal] GameStartUpComplete", "Attempt Transition to: Lobby",
                      "[Signal] LocationEnterComplete", "Attempt Transition to: Landing", "[Signal] LocationEnterComplete",
                      "place: Landing Ready"});
}

TEST(ObjectsRunner, SubCommandsOfOneWordComeFromTwoLayers) {
    const std::string dir = MakeTempDir("objsub");
    // `camera "FILE"` is the engine's; `camera close` the device camera's, in the places layer.
    ProcessResult r = RunPetapp("--data '" + dir + "' --script -",
                                "frames 5\ncamera \"" + dir + "/missing.png\"\n");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_TRUE(Has(r, "petapp: line 2 failed: ")) << r.output;
    // This form is accepted with status 0, which shows that the word `camera` still reaches the
    // other layer's sub-commands.
    ProcessResult words = RunPetapp("--data '" + dir + "' --script -", std::string(kObjectsStarted) + "camera close\n");
    EXPECT_EQ(words.status, 0) << words.output;
    ProcessResult help = RunPetapp("--help");
    // The two leading spaces tie the match to the indentation of the usage list.
    for (const char* usage : {"camera \"FILE\"", "camera open", "camera close", "camera switch", "camera save \"FILE\""})
        EXPECT_TRUE(Has(help, "  " + std::string(usage))) << usage;
}

TEST(ObjectsRunner, HelpIsGroupedWithinOneHundredColumns) {
    ProcessResult help = RunPetapp("--help");
    ASSERT_EQ(help.status, 0);
    // The group headings are matched with their line breaks, so they must stand alone on their
    // lines and in this order. The example script's first lines are matched as one block.
    ExpectInOrder(help, {"\nRun:\n", "\nLook:\n", "\nTouch:\n", "\nPlaces and screens:\n", "\nDevices:\n",
                         "\nThe platform's probes:\n", "Components that", "ParticleSystem", "Example script",
                         "  until \"[StartMgr] StartUp Successful.\" 20\n  goto \"Lobby\"\n"
                         "  until \"Location Transition Complete\" 10\n"});
    std::istringstream in(help.output);
    // The size is counted in bytes, so a character outside ASCII would take more than one of the
    // 100.
    for (std::string line; std::getline(in, line);) EXPECT_LE(line.size(), 100u) << line;
    // The example runs as printed.
    const size_t example = help.output.find("\n", help.output.find("Example script"));
    // Everything after the "Example script" line, to the end of the help, is played as the script.
    // Text printed after the example would therefore be run as well.
    ProcessResult run = RunPetapp("--data '" + MakeTempDir("objexample") + "' --script -", help.output.substr(example + 1));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run, "Location Transition Complete")) << run.output;
    // `scenes` is the only line of this script: the list is available without waiting for start-up
    // to finish.
    ProcessResult scenes = RunPetapp("--data '" + MakeTempDir("objscenes") + "' --script -", "scenes\n");
    ASSERT_EQ(scenes.status, 0) << scenes.output;
    EXPECT_TRUE(Has(scenes, "places: ")) << scenes.output;
    EXPECT_TRUE(Has(scenes, "Lobby")) << scenes.output;
    EXPECT_TRUE(Has(scenes, "other scenes: ")) << scenes.output;
    EXPECT_TRUE(Has(scenes, "PhysicsProbe")) << scenes.output;
}

}  // namespace
