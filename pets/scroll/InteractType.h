#pragma once
// What the scroll scene's current touch does. The scene itself sets only None (nothing running),
// Drag (an object is carried) and Move (the camera is being panned).

enum class InteractType { None = 0, Tap = 1, Touch = 2, Drag = 3, Custom = 4, Move = 5 };
