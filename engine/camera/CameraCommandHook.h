#pragma once
// The runner's "camera" command points the cameras at a picture itself (camera "FILE"). Its
// forms that begin with a word (camera open, camera close, camera switch, camera save "FILE")
// drive the app's device camera, which lives in a higher layer: that layer sets this hook once,
// from a static initialiser, and the command hands those forms to it. Without a hook they are
// refused when the script is read.
//
// The hook is code, not run state: set before main() and never changed afterwards.

#include <functional>
#include <string>

#include "engine/console/CommandArgs.h"
#include "engine/console/CommandContext.h"

namespace engine {

class CameraCommandHook {
public:
    struct Handler {
        // "" or why the words are wrong; checked as the script is read.
        std::function<std::string(const CommandArgs&)> check;
        // Runs the line; false (with why) fails it.
        std::function<bool(const CommandArgs&, CommandContext&, std::string& why)> run;
    };

    // False (and a message on stderr) when a handler is set already or this one is incomplete.
    static bool Set(Handler handler);
    // The handler, or nullptr.
    static const Handler* Get();
};

}  // namespace engine
