#pragma once
// GameWindow: a desktop window (SDL2) that shows every frame as it is drawn, paced at the
// target frame rate, so a person can use the app on a desktop: the left mouse button is finger
// 0 and mouse button 0 (as a device reports both), the pointer's moves move the mouse, Escape is
// the back key, closing the window ends the run. Frames are drawn in the Render
// stage only while the window is open; the frame clock stays the fixed headless one, so a run's
// log is the same with or without the window.
//
// The window takes the largest size of the screen's aspect that fits the display's usable area
// (without the desktop's panels and the window's borders), centred there, and logs it once:
// "[Window] WxH in the display's usable WxH" (the only line a window adds to a run's log).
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

    struct Size {
        int width = 0, height = 0;
    };
    // The largest size of a width x height frame's aspect inside an area (at least 1 x 1).
    static Size FitInside(int width, int height, int areaWidth, int areaHeight);
};

}  // namespace engine
