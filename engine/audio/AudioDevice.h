#pragma once
// The sound card (SDL2's audio device), fed with the mixer's blocks through a bounded queue.
// The device takes samples at its own pace on its own thread; when blocks come faster than it
// plays (a headless run), the oldest queued samples are dropped, and when they come slower it
// plays silence. Nothing here reaches back into the run: what the device does never changes the
// mix, the log or the files. Destroying a device returns at once: SDL's thread is let go of on a
// thread of its own (the next Open waits for it), so a run never waits for it at exit.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioDevice {
public:
    // Opens the output with that SDL driver ("dummy" plays into nothing in real time; empty takes
    // SDL's choice) for interleaved float frames. Null with the reason in `error`.
    static std::unique_ptr<AudioDevice> Open(const std::string& driver, int frequency, int channels,
                                             int queueFrames, std::string& error);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Queues `frames` frames of interleaved samples.
    void Queue(const float* samples, int frames);
    // Frames waiting in the queue.
    int queuedFrames() const;
    // Frames dropped so far because the queue was full.
    int64_t droppedFrames() const;

private:
    struct Impl;
    explicit AudioDevice(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
