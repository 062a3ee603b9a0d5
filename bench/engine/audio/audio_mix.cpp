// One second of sound from 20 playing sources (looping stereo 48 kHz clips, distinct volumes,
// half of them positioned 10 units from the listener), mixed by the engine's mixer in frames of
// 1/60 s (800-frame blocks), beside a plain loop doing the same sums in the same blocks.
//
// The baseline, per block: clears an 800-frame stereo block, and for each of the 20 buffers adds
// its frames from the buffer's position at a gain, then moves the position on (wrapping at the
// end). It does not: walk the mixer's list of playing sources, check that they play, measure the
// distance to the listener or work out the roll-off (its gains are the mixer's, worked out once),
// carry the remainder of frames that are not whole samples, or hand the block to a device or a
// recording (the mixer has neither here). Its ratio is the mixer's overhead on the same sums.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"

namespace {

constexpr int kSources = 20;
constexpr int kFrames = 48000;

std::vector<std::vector<float>> Buffers() {
    std::vector<std::vector<float>> buffers(kSources, std::vector<float>(kFrames * 2));
    for (int s = 0; s < kSources; ++s)
        for (int i = 0; i < kFrames * 2; ++i)
            buffers[s][i] = 0.5f * std::sin(0.001f * static_cast<float>((s + 1) * i));
    return buffers;
}

float Volume(int s) { return 0.2f + 0.04f * static_cast<float>(s); }

void BM_Mixer20SourcesOneSecond(benchmark::State& state) {
    engine::Engine engine;
    engine::GameObject::Create("Listener")->AddComponent<engine::AudioListener>();
    auto buffers = Buffers();
    for (int s = 0; s < kSources; ++s) {
        engine::GameObject* go = engine::GameObject::Create("Source");
        go->transform()->SetPosition(engine::Vector3(0, 0, 10));
        auto* source = go->AddComponent<engine::AudioSource>();
        source->SetClip(engine::AudioClip::Create("Clip", 2, 48000, buffers[s]));
        source->SetLoop(true);
        source->SetVolume(Volume(s));
        if (s % 2 == 0) source->SetSpatialBlend(1.0f);
        source->Play();
    }
    auto& mixer = engine::Services::Get<engine::AudioMixer>();
    for (auto _ : state) {
        for (int frame = 0; frame < 60; ++frame) benchmark::DoNotOptimize(mixer.Mix(1.0 / 60.0).data());
    }
    state.SetItemsProcessed(state.iterations() * kSources * kFrames);
}
BENCHMARK(BM_Mixer20SourcesOneSecond)->Unit(benchmark::kMicrosecond);

// The gain the mixer gives source s: its volume, and for the positioned ones the logarithmic
// roll-off at 10 units with the default distances (1 up to 1, then 1 / d).
float Gain(int s) { return s % 2 == 0 ? Volume(s) * (1.0f / 10.0f) : Volume(s); }

// One run of values added at a gain, written as the mixer writes it: pointers that do not
// overlap, runs of 8 values (which vectorise), then the rest.
[[gnu::noinline]] void AddRun(const float* __restrict in, int values, float gain, float* __restrict out) {
    int i = 0;
    for (; i + 8 <= values; i += 8)
        for (int k = 0; k < 8; ++k) out[i + k] += in[i + k] * gain;
    for (; i < values; ++i) out[i] += in[i] * gain;
}

void BM_PlainLoop20BuffersOneSecondInBlocks(benchmark::State& state) {
    constexpr int kBlock = kFrames / 60;
    auto buffers = Buffers();
    std::vector<float> block(kBlock * 2);
    std::vector<int> position(kSources, 0);
    for (auto _ : state) {
        for (int frame = 0; frame < 60; ++frame) {
            std::fill(block.begin(), block.end(), 0.0f);
            for (int s = 0; s < kSources; ++s) {
                const float gain = Gain(s);
                float* o = block.data();
                for (int done = 0; done < kBlock;) {
                    const int n = std::min(kBlock - done, kFrames - position[s]);
                    AddRun(buffers[s].data() + static_cast<size_t>(position[s]) * 2, n * 2, gain, o + done * 2);
                    done += n;
                    position[s] = (position[s] + n) % kFrames;
                }
            }
            benchmark::DoNotOptimize(block.data());
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * kSources * kFrames);
}
BENCHMARK(BM_PlainLoop20BuffersOneSecondInBlocks)->Unit(benchmark::kMicrosecond);

}  // namespace
