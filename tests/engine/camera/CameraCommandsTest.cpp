// The engine's "camera" command: the picture form, and the word forms refused while no higher
// layer registers them (the engine's own tests link none).

#include <gtest/gtest.h>

#include <string>

#include "engine/console/CommandTable.h"

namespace {

TEST(CameraCommands, WordFormsNeedTheAppsDeviceCamera) {
    ASSERT_TRUE(engine::CommandTable::SubWords("camera").empty());
    const engine::Command* command = engine::CommandTable::Find("camera");
    ASSERT_TRUE(command);
    struct Case {
        engine::CommandArgs args;
        std::string check;
    };
    const Case cases[] = {
        {engine::CommandArgs({"in.png"}, {true}), ""},
        {engine::CommandArgs({"open"}, {false}), "unknown camera word 'open' (this build has none)"},
        {engine::CommandArgs({"save", "out.png"}, {false, true}), "unknown camera word 'save' (this build has none)"},
        {engine::CommandArgs(), "needs one quoted file name"},
        {engine::CommandArgs({"a.png", "b.png"}, {true, true}), "needs one quoted file name"},
    };
    for (const Case& c : cases) EXPECT_EQ(command->check(c.args), c.check);
}

}  // namespace
