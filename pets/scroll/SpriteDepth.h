#pragma once
// The one depth rule for sprites standing in the 3D room, shared by every sorter: the sorting
// order is round((backWall - z) * 5) * 5 + the renderer's offset within its object, halves
// rounding to the even integer.

class SpriteDepth {
public:
    SpriteDepth() = delete;
    static int Order(float backWall, float z, int offset);
};
