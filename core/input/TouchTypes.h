#pragma once
// Bit mask of the gesture event kinds, held as an int: a kind's events are delivered only
// while its bit is set in the input manager's mask.

struct TouchTypes {
    static constexpr int NONE = 0;
    static constexpr int DOWN = 1;
    static constexpr int TAP = 2;
    static constexpr int DRAG = 4;      // drag start, update and end
    static constexpr int PINCH = 8;     // pinch start, update and end
    static constexpr int ROTATE = 16;   // rotate start, update and end
    static constexpr int SWIPE = 32;
    static constexpr int UP = 64;
    static constexpr int UPDATE = 128;
    static constexpr int DOUBLETAP = 256;
    static constexpr int ALL = 511;
};
