#pragma once
// How the console's `signal` command sends a kind whose payload is neither none nor one text: a
// maker, registered beside the code that owns the payload's type, reads the command's payload
// words and sends the signal.
//
//     const bool kTool = SignalMakers::Add(SignalType::SelectColoringTool, "TOOL (a ToolType member)",
//         [](const std::vector<std::string>& words, std::string& why) { ...; return true; });
//
// The table is code, not run state: it is filled before main() and never changes afterwards.

#include <functional>
#include <string>
#include <vector>

#include "core/signals/SignalType.h"

class SignalMakers {
public:
    // Sends the kind made from the words; false with why when they make no payload.
    using Maker = std::function<bool(const std::vector<std::string>& words, std::string& why)>;

    struct Entry {
        std::string usage;  // the payload words, for messages ("TOOL (a ToolType member)")
        Maker send;
    };

    // False (and a message on stderr) for a kind that has one already or an empty maker.
    static bool Add(SignalType kind, std::string usage, Maker maker);
    static const Entry* Find(SignalType kind);
};
