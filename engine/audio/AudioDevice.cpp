#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Closing a device waits until SDL's audio thread wakes, up to one buffer later (tens of ms with
// the dummy driver), so it runs on a thread of its own and a run that ends does not wait for it.
// The next Open waits for closes in flight, so SDL's audio calls never overlap, and ends the
// audio subsystem of the devices closed meanwhile on the calling thread.
struct Closes {
    std::mutex mutex;
    std::condition_variable done;
    int inFlight = 0;
    int subsystemsToQuit = 0;
};

// Never destroyed: a close may still be in flight when the process exits.
Closes& PendingCloses() {
    static Closes* closes = new Closes;
    return *closes;
}

void FinishCloses() {
    Closes& closes = PendingCloses();
    std::unique_lock<std::mutex> lock(closes.mutex);
    closes.done.wait(lock, [&closes] { return closes.inFlight == 0; });
    for (; closes.subsystemsToQuit > 0; --closes.subsystemsToQuit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace

struct AudioDevice::Impl {
    SDL_AudioDeviceID id = 0;
    int channels = 2;
    int capacity = 0;  // frames

    // The queue: a ring of frames, shared with SDL's thread.
    mutable std::mutex mutex;
    std::vector<float> ring;
    int read = 0;
    int count = 0;
    int64_t dropped = 0;

    void Push(const float* samples, int frames) {
        std::lock_guard<std::mutex> lock(mutex);
        if (frames > capacity) {
            dropped += frames - capacity;
            samples += static_cast<size_t>(frames - capacity) * channels;
            frames = capacity;
        }
        const int overflow = count + frames - capacity;
        if (overflow > 0) {
            read = (read + overflow) % capacity;
            count -= overflow;
            dropped += overflow;
        }
        int write = (read + count) % capacity;
        for (int done = 0; done < frames;) {
            const int n = std::min(frames - done, capacity - write);
            std::memcpy(&ring[static_cast<size_t>(write) * channels], samples + static_cast<size_t>(done) * channels,
                        sizeof(float) * static_cast<size_t>(n) * channels);
            done += n;
            write = (write + n) % capacity;
        }
        count += frames;
    }

    void Pull(float* out, int frames) {
        std::lock_guard<std::mutex> lock(mutex);
        const int take = std::min(frames, count);
        for (int done = 0; done < take;) {
            const int n = std::min(take - done, capacity - read);
            std::memcpy(out + static_cast<size_t>(done) * channels, &ring[static_cast<size_t>(read) * channels],
                        sizeof(float) * static_cast<size_t>(n) * channels);
            done += n;
            read = (read + n) % capacity;
        }
        count -= take;
        std::fill(out + static_cast<size_t>(take) * channels, out + static_cast<size_t>(frames) * channels, 0.0f);
    }

    static void SDLCALL Callback(void* user, Uint8* stream, int bytes) {
        auto* impl = static_cast<Impl*>(user);
        impl->Pull(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)) / impl->channels);
    }
};

AudioDevice::AudioDevice(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

AudioDevice::~AudioDevice() {
    Closes& closes = PendingCloses();
    {
        std::lock_guard<std::mutex> lock(closes.mutex);
        ++closes.inFlight;
    }
    // The queue goes with the thread, once SDL's thread has let go of it.
    std::thread([impl = std::move(_impl), &closes]() mutable {
        SDL_CloseAudioDevice(impl->id);  // waits for the callback to return
        impl.reset();
        std::lock_guard<std::mutex> lock(closes.mutex);
        --closes.inFlight;
        ++closes.subsystemsToQuit;
        closes.done.notify_all();
    }).detach();
}

std::unique_ptr<AudioDevice> AudioDevice::Open(const std::string& driver, int frequency, int channels,
                                               int queueFrames, std::string& error) {
    if (channels <= 0 || frequency <= 0 || queueFrames <= 0) {
        error = "bad output format";
        return nullptr;
    }
    FinishCloses();
    if (!driver.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    const int init = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (!driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (init != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->channels = channels;
    impl->capacity = queueFrames;
    impl->ring.assign(static_cast<size_t>(queueFrames) * channels, 0.0f);

    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(channels);
    want.samples = 1024;
    want.callback = &Impl::Callback;
    want.userdata = impl.get();
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants.
    impl->id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (impl->id == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(impl->id, 0);
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(impl)));
}

void AudioDevice::Queue(const float* samples, int frames) {
    if (frames > 0) _impl->Push(samples, frames);
}

int AudioDevice::queuedFrames() const {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    return _impl->count;
}

int64_t AudioDevice::droppedFrames() const {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    return _impl->dropped;
}

}  // namespace engine
