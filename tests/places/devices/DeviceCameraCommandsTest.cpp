// The sub-commands of "camera" that the device camera registers, as the script is read: the
// engine's picture form and this layer's words serve one command word.

#include <gtest/gtest.h>

#include <string>

#include "engine/console/CommandTable.h"

namespace {

TEST(DeviceCameraCommands, WordFormsAreCheckedAsTheScriptIsRead) {
    struct Case {
        std::vector<std::string> words;
        std::vector<bool> quoted;
        std::string served;  // the command that serves the line
        std::string check;
    };
    const Case cases[] = {
        {{"camera", "open"}, {false, false}, "camera open", ""},
        {{"camera", "close"}, {false, false}, "camera close", ""},
        {{"camera", "switch"}, {false, false}, "camera switch", ""},
        {{"camera", "save", "out.png"}, {false, false, true}, "camera save", ""},
        {{"camera", "in.png"}, {false, true}, "camera", ""},
        {{"camera", "open"}, {false, true}, "camera", ""},  // a quoted word is a file name
        {{"camera", "open", "now"}, {false, false, false}, "camera open", "camera open takes nothing more"},
        {{"camera", "save"}, {false, false}, "camera save", "camera save needs one quoted file name"},
        {{"camera", "save", "out.png"}, {false, false, false}, "camera save", "camera save needs one quoted file name"},
        {{"camera", "zoom"}, {false, false}, "camera", "unknown camera word 'zoom' (close, open, save, switch)"},
        {{"camera"}, {false}, "camera", "needs one quoted file name, or one of close, open, save, switch"},
    };
    for (const Case& c : cases) {
        size_t used = 0;
        std::string why;
        const engine::Command* command = engine::CommandTable::Match(c.words, c.quoted, used, why);
        ASSERT_TRUE(command) << c.words.size() << " " << why;
        EXPECT_EQ(command->name, c.served);
        const engine::CommandArgs args(std::vector<std::string>(c.words.begin() + static_cast<long>(used), c.words.end()),
                                       std::vector<bool>(c.quoted.begin() + static_cast<long>(used), c.quoted.end()));
        EXPECT_EQ(command->check(args), c.check) << c.served;
    }
}

}  // namespace
