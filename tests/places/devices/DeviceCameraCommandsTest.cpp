// The word forms of the "camera" command that the device camera serves, as the script is read.

#include <gtest/gtest.h>

#include <string>

#include "engine/console/CommandTable.h"

namespace {

TEST(DeviceCameraCommands, WordFormsAreCheckedAsTheScriptIsRead) {
    const engine::Command* command = engine::CommandTable::Find("camera");
    ASSERT_TRUE(command);
    struct Case {
        engine::CommandArgs args;
        std::string check;
    };
    const Case cases[] = {
        {engine::CommandArgs({"open"}, {false}), ""},
        {engine::CommandArgs({"close"}, {false}), ""},
        {engine::CommandArgs({"switch"}, {false}), ""},
        {engine::CommandArgs({"save", "out.png"}, {false, true}), ""},
        {engine::CommandArgs({"in.png"}, {true}), ""},
        {engine::CommandArgs({"open", "now"}, {false, false}), "camera open takes nothing more"},
        {engine::CommandArgs({"save"}, {false}), "camera save needs one quoted file name"},
        {engine::CommandArgs({"save", "out.png"}, {false, false}), "camera save needs one quoted file name"},
        {engine::CommandArgs({"zoom"}, {false}), "unknown camera word 'zoom' (open, close, switch, save \"FILE\")"},
    };
    for (const Case& c : cases) EXPECT_EQ(command->check(c.args), c.check) << c.args[0];
}

}  // namespace
