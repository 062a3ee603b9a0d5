#pragma once
// Base of the argument records handed to a screen before it is shown.

class DialogSetUpData {
public:
    virtual ~DialogSetUpData() = default;
};
