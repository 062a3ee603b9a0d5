// One second of sound from 20 playing sources (looping stereo 48 kHz clips, distinct volumes,
// half of them positioned 10 units from the listener), mixed by the engine's mixer in frames of
// 1/60 s, against a plain loop adding the same 20 buffers with a gain each into one buffer.

#include <benchmark/benchmark.h>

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

void BM_PlainLoop20BuffersOneSecond(benchmark::State& state) {
    auto buffers = Buffers();
    std::vector<float> out(kFrames * 2);
    for (auto _ : state) {
        std::fill(out.begin(), out.end(), 0.0f);
        for (int s = 0; s < kSources; ++s) {
            const float gain = Volume(s);
            const float* in = buffers[s].data();
            float* o = out.data();
            for (int i = 0; i < kFrames * 2; ++i) o[i] += in[i] * gain;
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSources * kFrames);
}
BENCHMARK(BM_PlainLoop20BuffersOneSecond)->Unit(benchmark::kMicrosecond);

}  // namespace
