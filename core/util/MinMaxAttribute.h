#pragma once
// Tells the editor how to draw a MinMax or MinMaxInt field; does nothing at run time.

struct MinMaxAttribute {
    MinMaxAttribute(int min, int max, bool showEditRange, bool roundToInt)
        : MinLimit(static_cast<float>(min)),
          MaxLimit(static_cast<float>(max)),
          ShowEditRange(showEditRange),
          RoundToInt(roundToInt) {}

    float MinLimit;
    float MaxLimit;
    bool ShowEditRange;
    bool RoundToInt;
    bool ShowDebugValues = false;
};
