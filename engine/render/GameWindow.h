#pragma once
// GameWindow: a desktop window (SDL2) that shows every frame as it is drawn, paced at the
// target frame rate, so a person can use the app on a desktop: the left mouse button is finger
// 0, Escape is the back key, closing the window ends the run. Frames are drawn in the Render
// stage only while the window is open; the frame clock stays the fixed headless one, so a run's
// log is the same with or without the window.
//
// The runner opens it with --window; without a display the option fails (exit status 2).

#include <string>

namespace engine {

class GameWindow {
public:
    // Opens the window for the running engine: "" or why it could not.
    static std::string Open();
    // True from Open until the person closes the window (or Close).
    static bool IsOpen();
    static void Close();
};

}  // namespace engine
