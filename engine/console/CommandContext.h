#pragma once
// What a console command may do to the run that plays it (the headless runner implements it).

#include <iosfwd>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

class CommandContext {
public:
    virtual ~CommandContext() = default;

    // The runner's standard output.
    virtual std::ostream& out() = 0;
    // Runs one frame; nothing once the app has quit.
    virtual void Step() = 0;
    // True once the app asked to quit (the script then ends).
    virtual bool quit() const = 0;
    // Every log line of the run so far.
    virtual const std::vector<LogLine>& log() const = 0;
    // Whole frames at the target frame rate in `seconds` (at least 1).
    virtual int FramesFor(double seconds) const = 0;
    // The run's data folder, seed and other facts are read from the platform classes.
};

}  // namespace engine
