// A shipped video (640 x 360, 240 frames at 30 a second) played to its end through VideoPlayer
// into a render texture, the engine stepping one frame (1/30 s) at a time, against a bare FFmpeg
// loop over the same file (av_read_frame, avcodec_send_packet, avcodec_receive_frame, sws_scale
// to RGBA); and 100 seeks to seeded frames through SetFrame against bare av_seek_frame to the
// keyframe before each, decoding forward to the same frame and converting it.

#include <benchmark/benchmark.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderTexture.h"
#include "engine/video/VideoPlayer.h"

namespace {

// Compares the engine's video player with direct FFmpeg calls on the same clip, in two pairs of
// benchmarks: playing to the end and jumping to 100 frames. Player steps an engine that writes
// into a render texture, while Bare reads packets, decodes them and converts to RGBA in its own
// buffer. Both seek benchmarks draw their targets from one seeded function, so they visit the same
// frames in the same order. Opening the file happens before the timed loops.
const std::string kFile = std::string(PETAPP_ASSETS_DIR) + "/lab_bath_time.mp4";
constexpr double kSeconds = 8.0;  // the clip's length
constexpr int kFrames = 240;
constexpr int kSeeks = 100;

std::vector<int> SeekTargets() {
    std::mt19937 random(67);
    // Both ends are included, so kFrames - 1 = 239 is the last frame that can be picked.
    std::uniform_int_distribution<int> pick(0, kFrames - 1);
    std::vector<int> targets(kSeeks);
    for (int& t : targets) t = pick(random);
    return targets;
}

struct Player {
    engine::Engine engine;
    engine::VideoPlayer* video = nullptr;
    Player() {
        engine::Application::SetTargetFrameRate(30);
        video = engine::GameObject::Create("Video")->AddComponent<engine::VideoPlayer>();
        video->PlayOnAwake = false;
        video->targetTexture = engine::RenderTexture::Create(640, 360);
        video->SetUrl(kFile);
        video->Prepare();
        engine.Step();
    }
    // The frame rate is a static setting that would outlast this engine, so it is put back for
    // whatever runs next.
    ~Player() { engine::Application::SetTargetFrameRate(-1); }
};

void BM_PlayerPlaysToTheEnd(benchmark::State& state) {
    Player p;
    if (!p.video->isPrepared()) {
        state.SkipWithError("the clip did not prepare");
        return;
    }
    for (auto _ : state) {
        // Stopping first makes each pass play the clip from its start.
        p.video->Stop();
        p.video->Play();
        while (p.video->isPlaying()) p.engine.Step();
        benchmark::DoNotOptimize(p.video->targetTexture->pixelData().data());
    }
    // As a rate, this is divided by the measured time: ten passes of 8 s in 2 s would read 40.
    state.counters["x_realtime"] = benchmark::Counter(kSeconds * static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayerPlaysToTheEnd)->Unit(benchmark::kMillisecond);

// The bare library: one file, its decoder and a converter to RGBA.
struct Bare {
    // The pointers start as null so that the destructor can run after a failed open; the FFmpeg
    // free functions accept null. Callers test sws, which is made last.
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* sws = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    int stream = -1;
    std::vector<uint8_t> rgba = std::vector<uint8_t>(640 * 360 * 4);

    Bare() {
        if (avformat_open_input(&format, kFile.c_str(), nullptr, nullptr) < 0) return;
        avformat_find_stream_info(format, nullptr);
        const AVCodec* decoder = nullptr;
        stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        codec = avcodec_alloc_context3(decoder);
        avcodec_parameters_to_context(codec, format->streams[stream]->codecpar);
        // Has to be set before avcodec_open2; it keeps decoding on one thread.
        codec->thread_count = 1;
        avcodec_open2(codec, decoder, nullptr);
        sws = sws_getContext(codec->width, codec->height, codec->pix_fmt, 640, 360, AV_PIX_FMT_RGBA, SWS_BILINEAR,
                             nullptr, nullptr, nullptr);
    }
    ~Bare() {
        sws_freeContext(sws);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }
    void Convert() {
        // RGBA is a single packed plane, so only the first pointer and stride are used: 2560 bytes
        // a row, 921600 for the 360 rows.
        uint8_t* dst[4] = {rgba.data(), nullptr, nullptr, nullptr};
        int stride[4] = {640 * 4, 0, 0, 0};
        sws_scale(sws, frame->data, frame->linesize, 0, frame->height, dst, stride);
    }
    // Decodes on until a frame at or after `pts` is received (converting each one when `each`);
    // false at the end.
    bool DecodeTo(int64_t pts, bool each) {
        for (;;) {
            // One packet may yield no frame or several, so the decoder is emptied before another
            // packet is read.
            while (avcodec_receive_frame(codec, frame) == 0) {
                if (each) Convert();
                if (frame->best_effort_timestamp >= pts) return true;
            }
            if (av_read_frame(format, packet) < 0) {
                avcodec_send_packet(codec, nullptr);
                const bool got = avcodec_receive_frame(codec, frame) == 0;
                if (got && each) Convert();
                if (!got) return false;
                continue;
            }
            // Packets of other streams are skipped, but each packet read still has to be released.
            if (packet->stream_index == stream) avcodec_send_packet(codec, packet);
            av_packet_unref(packet);
        }
    }
    void SeekTo(int64_t pts) {
        // The backward flag lands on a keyframe at or before pts, from which DecodeTo can work
        // forward.
        av_seek_frame(format, stream, pts, AVSEEK_FLAG_BACKWARD);
        // Drops frames left from the old position and lets a decoder that has reached the end take
        // packets again.
        avcodec_flush_buffers(codec);
    }
    int64_t PtsOf(int frameIndex) const {
        // Turns a frame number at 30 a second into the stream's own units: in a time base of
        // 1/15360, frame 45 becomes 23040.
        return av_rescale_q(frameIndex, AVRational{1, 30}, format->streams[stream]->time_base);
    }
};

void BM_BareFFmpegDecodesToTheEnd(benchmark::State& state) {
    Bare b;
    if (!b.sws) {
        state.SkipWithError("the clip did not open");
        return;
    }
    for (auto _ : state) {
        b.SeekTo(0);
        // No timestamp reaches INT64_MAX, so DecodeTo runs on to the end of the file, converting
        // frames as they arrive.
        int frames = 0;
        while (b.DecodeTo(INT64_MAX, true)) ++frames;
        benchmark::DoNotOptimize(b.rgba.data());
    }
    state.counters["x_realtime"] = benchmark::Counter(kSeconds * static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareFFmpegDecodesToTheEnd)->Unit(benchmark::kMillisecond);

void BM_Player100Seeks(benchmark::State& state) {
    Player p;
    const std::vector<int> targets = SeekTargets();
    for (auto _ : state) {
        for (int t : targets) {
            // Only asks for the frame; the engine step after it is part of each seek's cost.
            p.video->SetFrame(t);
            p.engine.Step();
        }
        benchmark::DoNotOptimize(p.video->targetTexture->pixelData().data());
    }
}
BENCHMARK(BM_Player100Seeks)->Unit(benchmark::kMillisecond);

void BM_BareFFmpeg100Seeks(benchmark::State& state) {
    Bare b;
    if (!b.sws) {
        state.SkipWithError("the clip did not open");
        return;
    }
    const std::vector<int> targets = SeekTargets();
    for (auto _ : state) {
        for (int t : targets) {
            const int64_t pts = b.PtsOf(t);
            b.SeekTo(pts);
            // Passing false leaves the frames between keyframe and target unconverted, so each
            // seek pays for one conversion.
            if (b.DecodeTo(pts, false)) b.Convert();
        }
        benchmark::DoNotOptimize(b.rgba.data());
    }
}
BENCHMARK(BM_BareFFmpeg100Seeks)->Unit(benchmark::kMillisecond);

}  // namespace
