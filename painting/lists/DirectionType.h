#pragma once
// The side through which a dragged item leaves a scroll list.

enum class DirectionType : int {
    None = 0,
    Up = 1,
    Down = 2,
    Left = 3,
    Right = 4,
};
