// The engine's "camera" command: the picture form, and the word forms refused while no higher
// layer serves them (the engine's own tests link none).

#include <gtest/gtest.h>

#include <string>

#include "engine/camera/CameraCommandHook.h"
#include "engine/console/CommandTable.h"

namespace {

TEST(CameraCommands, WordFormsNeedTheAppsDeviceCamera) {
    ASSERT_EQ(engine::CameraCommandHook::Get(), nullptr);
    const engine::Command* command = engine::CommandTable::Find("camera");
    ASSERT_TRUE(command);
    struct Case {
        engine::CommandArgs args;
        std::string check;
    };
    const Case cases[] = {
        {engine::CommandArgs({"in.png"}, {true}), ""},
        {engine::CommandArgs({"open"}, {false}), "camera open needs the app's device camera, which this build does not have"},
        {engine::CommandArgs({"save", "out.png"}, {false, true}),
         "camera save needs the app's device camera, which this build does not have"},
        {engine::CommandArgs(), "needs one quoted file name, or open, close, switch or save \"FILE\""},
        {engine::CommandArgs({"a.png", "b.png"}, {true, true}),
         "needs one quoted file name, or open, close, switch or save \"FILE\""},
    };
    for (const Case& c : cases) EXPECT_EQ(command->check(c.args), c.check);
}

}  // namespace
