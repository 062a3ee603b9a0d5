/*
 * Reads a video file through FFmpeg, giving pictures by frame number and whole sound tracks as
 * stereo floats. Opening scans every packet once to build a sorted timestamp list and a keyframe
 * list, then opens the file again for decoding. Showing a frame looks up its keyframe, seeks when
 * that helps, and decodes forward until the wanted picture is in the shared frame, from which
 * ConvertInto makes RGBA pixels. Sound is decoded through a separate opening of the file, so it
 * does not move the picture position.
 */
#include "engine/video/VideoFile.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// More frames than this (about nine hours at 30 a second) are refused.
constexpr int64_t kMaxFrames = int64_t{1} << 20;
// The containers read: MP4 and its family, Matroska and WebM.
constexpr const char* kFormats = "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm";

// FFmpeg's close and free calls of this kind take the address of the pointer and set it to null;
// here that is the deleter's own parameter.
struct FormatClose {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecFree {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct SwsFree {
    void operator()(SwsContext* c) const { sws_freeContext(c); }
};
struct SwrFree {
    void operator()(SwrContext* c) const { swr_free(&c); }
};
using Format = std::unique_ptr<AVFormatContext, FormatClose>;
using Codec = std::unique_ptr<AVCodecContext, CodecFree>;
using Frame = std::unique_ptr<AVFrame, FrameFree>;
using Packet = std::unique_ptr<AVPacket, PacketFree>;

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// FFmpeg's own log stays quiet: the player logs the reason of every failure.
void QuietLibrary() {
    static const bool kQuiet = [] {
        av_log_set_level(AV_LOG_QUIET);
        return true;
    }();
    (void)kQuiet;
}

// The "file:" prefix keeps a name with a colon in it from being taken for a protocol. FFmpeg frees
// the context itself when opening fails, so raw is handed to out only after success.
bool OpenInput(const std::string& path, Format& out, std::string& error) {
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", kFormats, 0);
    AVFormatContext* raw = nullptr;
    const int rc = avformat_open_input(&raw, ("file:" + path).c_str(), nullptr, &options);
    // FFmpeg leaves the options it did not use in the dictionary, so it is freed here on success
    // and failure alike.
    av_dict_free(&options);
    if (rc < 0) {
        error = rc == AVERROR(ENOENT) || rc == AVERROR(EACCES) ? "Cannot read file (" + AvError(rc) + ")"
                                                               : "Not a video file (" + AvError(rc) + ")";
        return false;
    }
    // Owned from here on, so a failure to read the stream info still closes the file.
    out.reset(raw);
    if (const int info = avformat_find_stream_info(raw, nullptr); info < 0) {
        error = "Not a video file (" + AvError(info) + ")";
        return false;
    }
    return true;
}

bool OpenDecoder(const AVStream* stream, Codec& out, std::string& error) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) {
        error = std::string("Cannot decode file (no decoder for ") + avcodec_get_name(stream->codecpar->codec_id) + ")";
        return false;
    }
    out.reset(avcodec_alloc_context3(codec));
    if (!out) {
        error = "Cannot decode file (out of memory)";
        return false;
    }
    int rc = avcodec_parameters_to_context(out.get(), stream->codecpar);
    // One thread: frames come out as they go in, on the caller's thread.
    out->thread_count = 1;
    // Skipped when copying the parameters failed, so the check below reports whichever of the two
    // errors came first.
    if (rc >= 0) rc = avcodec_open2(out.get(), codec, nullptr);
    if (rc < 0) {
        error = "Cannot decode file (" + AvError(rc) + ")";
        return false;
    }
    return true;
}

// The result can still be AV_NOPTS_VALUE when the packet carries neither time; the caller has to
// handle that.
int64_t TimestampOf(const AVPacket& packet) { return packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts; }

}  // namespace

// The decoding state behind a VideoFile. Frame numbers are positions in the sorted timestamps, and
// current is the number of the picture last decoded. After a seek it stands one before the
// keyframe, until a picture has been decoded.
struct VideoFile::Impl {
    struct Key {
        int64_t frame;      // its index in display order
        int64_t timestamp;  // where a seek lands on it
    };

    std::string path;
    Format format;
    Codec codec;
    int stream = -1;
    std::vector<int64_t> timestamps;  // frame i's, ascending
    std::vector<Key> keys;            // by frame
    std::vector<int> audioStreams;
    double rate = 0.0;
    int width = 0;
    int height = 0;

    Frame frame{av_frame_alloc()};
    Packet packet{av_packet_alloc()};
    int64_t current = -1;
    bool draining = false;  // the end of the track was sent to the decoder

    std::unique_ptr<SwsContext, SwsFree> sws;
    std::vector<uint8_t> scratch;

    // Gives the first frame whose timestamp is not below the one asked for, or the last frame when
    // all are below. With 0, 512 and 1024, 512 gives 1, 600 gives 2 and 5000 also gives 2. The
    // list must be sorted and not empty.
    int64_t IndexOf(int64_t timestamp) const {
        auto it = std::lower_bound(timestamps.begin(), timestamps.end(), timestamp);
        if (it == timestamps.end()) return static_cast<int64_t>(timestamps.size()) - 1;
        return it - timestamps.begin();
    }

    // The last keyframe at or before frame n, as an index into keys.
    size_t KeyBefore(int64_t n) const {
        // upper_bound finds the first keyframe after n, and the one before it is wanted. With
        // keyframes at 0, 30 and 60, frame 45 finds 60 and returns index 1; frame 30 also returns
        // 1.
        auto it = std::upper_bound(keys.begin(), keys.end(), n, [](int64_t f, const Key& k) { return f < k.frame; });
        return it == keys.begin() ? 0 : static_cast<size_t>(it - keys.begin()) - 1;
    }

    // Decodes the next picture into `frame` and returns its index, or -1 with the reason.
    int64_t Next(std::string& error) {
        // Asks the decoder for a picture first and feeds it a packet only when it answers EAGAIN,
        // since one packet may yield no picture yet and the decoder may hold several back.
        for (;;) {
            int rc = avcodec_receive_frame(codec.get(), frame.get());
            if (rc == 0) {
                const int64_t ts = frame->best_effort_timestamp;
                // A picture without a timestamp is taken to follow the last one, which is why
                // SeekTo must leave current just before its keyframe.
                return ts == AV_NOPTS_VALUE ? current + 1 : IndexOf(ts);
            }
            if (rc == AVERROR_EOF || (rc == AVERROR(EAGAIN) && draining)) {
                error = "the pictures end at frame " + std::to_string(current);
                return -1;
            }
            if (rc != AVERROR(EAGAIN)) {
                error = "decoding failed (" + AvError(rc) + ")";
                return -1;
            }
            for (;;) {
                rc = av_read_frame(format.get(), packet.get());
                if (rc < 0) {
                    // A read that fails, at the end of the file or otherwise, sends the null
                    // packet that makes the decoder hand out the pictures it still holds.
                    avcodec_send_packet(codec.get(), nullptr);
                    draining = true;
                    break;
                }
                if (packet->stream_index != stream) {
                    av_packet_unref(packet.get());
                    continue;
                }
                // Read before av_packet_unref, which resets the packet's flags.
                const bool corrupt = (packet->flags & AV_PKT_FLAG_CORRUPT) != 0;
                rc = avcodec_send_packet(codec.get(), packet.get());
                av_packet_unref(packet.get());
                if (corrupt) {
                    error = "a damaged packet";
                    return -1;
                }
                if (rc < 0 && rc != AVERROR(EAGAIN)) {
                    error = "decoding failed (" + AvError(rc) + ")";
                    return -1;
                }
                break;
            }
        }
    }

    bool SeekTo(size_t key, std::string& error) {
        const int rc = av_seek_frame(format.get(), stream, keys[key].timestamp, AVSEEK_FLAG_BACKWARD);
        if (rc < 0) {
            error = "seek failed (" + AvError(rc) + ")";
            return false;
        }
        // The decoder still holds data from the old position and may already be draining; the
        // flush drops both, so packets from the new position are accepted.
        avcodec_flush_buffers(codec.get());
        draining = false;
        // Seeking to the keyframe at 30 leaves 29 here, so a first picture without a timestamp
        // counts as 30.
        current = keys[key].frame - 1;
        return true;
    }

    // Clamps n to the track and does nothing when that picture is already the current one.
    // Otherwise it decodes forward until current reaches n.
    bool Show(int64_t n, std::string& error) {
        n = std::clamp<int64_t>(n, 0, static_cast<int64_t>(timestamps.size()) - 1);
        if (n == current) return true;
        size_t key = KeyBefore(n);
        // Seeks only when going back, when nothing has been decoded, or when a keyframe lies
        // between here and n. With keyframes at 0, 30 and 60 and frame 10 current, frame 20 is
        // reached by decoding on, frame 45 seeks to 30 and frame 5 seeks to 0.
        if (current < 0 || n < current || keys[key].frame > current) {
            if (!SeekTo(key, error)) return false;
        }
        bool first = true;
        while (current < n) {
            const int64_t index = Next(error);
            if (index < 0) return false;
            // A seek that landed past n: go back one keyframe more.
            if (first && index > n && current < n && key > 0) {
                if (!SeekTo(--key, error)) return false;
                // first stays true, so the next landing is tested as well and the search can step
                // back repeatedly until the first keyframe.
                continue;
            }
            first = false;
            current = index;
        }
        return true;
    }
};

VideoFile::VideoFile(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
VideoFile::~VideoFile() = default;

// Returns a file with its first picture already decoded, or nullptr with the reason in error. What
// was opened up to a failure is released by the owning pointers.
std::unique_ptr<VideoFile> VideoFile::Open(const std::string& path, std::string& error) {
    QuietLibrary();
    std::error_code fsError;
    // The error_code form reports failure without throwing, so a missing path and a folder both
    // end up here.
    if (!std::filesystem::is_regular_file(path, fsError)) {
        error = "Cannot read file";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->path = path;
    if (!impl->frame || !impl->packet) {
        error = "Cannot read file (out of memory)";
        return nullptr;
    }
    Format probe;
    if (!OpenInput(path, probe, error)) return nullptr;
    const int stream = av_find_best_stream(probe.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    // An attached picture is cover art, as in a music file, and does not count as a video track.
    if (stream < 0 || (probe->streams[stream]->disposition & AV_DISPOSITION_ATTACHED_PIC)) {
        error = "Not a video file (no video track)";
        return nullptr;
    }
    impl->stream = stream;
    const AVStream* st = probe->streams[stream];
    impl->width = st->codecpar->width;
    impl->height = st->codecpar->height;
    if (impl->width <= 0 || impl->height <= 0 || impl->width > Texture::kMaxSize || impl->height > Texture::kMaxSize) {
        error = "Not a video file (a picture of " + std::to_string(impl->width) + "x" + std::to_string(impl->height) + ")";
        return nullptr;
    }
    AVRational rate = st->avg_frame_rate;
    if (rate.num <= 0 || rate.den <= 0) rate = st->r_frame_rate;
    impl->rate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0.0;
    // Written as a negated range so that a NaN would be refused too. The rate is above zero from
    // here on, which length() needs for its division.
    if (!(impl->rate > 0.0 && impl->rate <= 1000.0)) {
        error = "Not a video file (no frame rate)";
        return nullptr;
    }
    for (unsigned i = 0; i < probe->nb_streams; ++i)
        if (probe->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) impl->audioStreams.push_back(static_cast<int>(i));

    // Every packet counted and its timestamp kept.
    std::vector<std::pair<int64_t, int64_t>> keyPackets;  // (timestamp, seek timestamp)
    int rc = 0;
    // The frame list comes from packets alone, without decoding: each packet of the video track
    // counts as one frame.
    while ((rc = av_read_frame(probe.get(), impl->packet.get())) >= 0) {
        // p refers to the packet that is about to be unreferenced, so everything needed from it is
        // copied out first.
        const AVPacket& p = *impl->packet;
        const bool corrupt = (p.flags & AV_PKT_FLAG_CORRUPT) != 0;
        const bool ours = p.stream_index == stream;
        int64_t ts = TimestampOf(p);
        // The decode time is preferred as the seek target; where pictures are stored out of
        // display order it can be earlier than the display time.
        const int64_t seekTs = p.dts != AV_NOPTS_VALUE ? p.dts : ts;
        const bool key = (p.flags & AV_PKT_FLAG_KEY) != 0;
        av_packet_unref(impl->packet.get());
        // Tested before the track is, so a damaged packet in a sound track refuses the file as
        // well.
        if (corrupt) {
            error = "Truncated file (a packet is cut short)";
            return nullptr;
        }
        if (!ours) continue;
        // A packet without any time is placed one tick after the packet read before it, or at 0
        // when it is the first.
        if (ts == AV_NOPTS_VALUE) ts = impl->timestamps.empty() ? 0 : impl->timestamps.back() + 1;
        impl->timestamps.push_back(ts);
        if (key) keyPackets.emplace_back(ts, seekTs);
        if (static_cast<int64_t>(impl->timestamps.size()) > kMaxFrames) {
            error = "Not a video file (more than " + std::to_string(kMaxFrames) + " frames)";
            return nullptr;
        }
    }
    // The loop stops on any read error, and only the end of the file means that every packet was
    // seen.
    if (rc != AVERROR_EOF) {
        error = "Truncated file (" + AvError(rc) + ")";
        return nullptr;
    }
    if (impl->timestamps.empty()) {
        error = "Not a video file (no frames)";
        return nullptr;
    }
    // nb_frames is 0 when the container does not state a count, and the test is then skipped. A
    // file that states 300 frames but yields 240 is refused.
    if (st->nb_frames > 0 && static_cast<int64_t>(impl->timestamps.size()) < st->nb_frames) {
        error = "Truncated file (" + std::to_string(impl->timestamps.size()) + " of " + std::to_string(st->nb_frames) +
                " frames)";
        return nullptr;
    }
    // Packets arrive in decoding order, such as 0, 1536, 512, 1024; sorting turns positions into
    // display order. It has to come before IndexOf, which searches by halving.
    std::sort(impl->timestamps.begin(), impl->timestamps.end());
    for (const auto& [ts, seekTs] : keyPackets) impl->keys.push_back({impl->IndexOf(ts), seekTs});
    std::sort(impl->keys.begin(), impl->keys.end(), [](const Impl::Key& a, const Impl::Key& b) { return a.frame < b.frame; });
    // A key for frame 0 is put in when none was found, so the key list is never empty and each
    // frame has a key at or before it.
    if (impl->keys.empty() || impl->keys.front().frame != 0)
        impl->keys.insert(impl->keys.begin(), Impl::Key{0, impl->timestamps.front()});
    // This also ends the life of st, which points into probe; what is needed later has been copied
    // into impl.
    probe.reset();

    // Opened again to decode from the start.
    if (!OpenInput(path, impl->format, error)) return nullptr;
    // The track number comes from the first opening, so it is checked again before it indexes the
    // second one's streams.
    if (static_cast<unsigned>(stream) >= impl->format->nb_streams) {
        error = "Not a video file (its tracks changed)";
        return nullptr;
    }
    if (!OpenDecoder(impl->format->streams[stream], impl->codec, error)) return nullptr;
    std::string why;
    // Decoding the first picture now makes a track that cannot be decoded fail in Open instead of
    // at the first ShowFrame.
    if (!impl->Show(0, why)) {
        error = "Cannot decode file (" + why + ")";
        return nullptr;
    }
    return std::unique_ptr<VideoFile>(new VideoFile(std::move(impl)));
}

int64_t VideoFile::frameCount() const { return static_cast<int64_t>(_impl->timestamps.size()); }
double VideoFile::frameRate() const { return _impl->rate; }
int VideoFile::width() const { return _impl->width; }
int VideoFile::height() const { return _impl->height; }
// In seconds: 250 frames at 25 a second give 10.
double VideoFile::length() const { return static_cast<double>(frameCount()) / _impl->rate; }
int VideoFile::audioTrackCount() const { return static_cast<int>(_impl->audioStreams.size()); }
int64_t VideoFile::currentFrame() const { return _impl->current; }

bool VideoFile::ShowFrame(int64_t n, std::string& error) { return _impl->Show(n, error); }

// Replaces samples with the whole track as interleaved left and right floats at the given
// frequency. On failure samples may hold the part converted so far. error should come in empty,
// because the general decoding message is written only when no text is there yet.
bool VideoFile::DecodeAudio(int track, int frequency, std::vector<float>& samples, std::string& error) const {
    samples.clear();
    if (track < 0 || track >= audioTrackCount()) {
        error = "no audio track " + std::to_string(track);
        return false;
    }
    Format format;
    if (!OpenInput(_impl->path, format, error)) return false;
    const int stream = _impl->audioStreams[static_cast<size_t>(track)];
    if (static_cast<unsigned>(stream) >= format->nb_streams) {
        error = "its tracks changed";
        return false;
    }
    Codec codec;
    if (!OpenDecoder(format->streams[stream], codec, error)) return false;

    AVChannelLayout in{};
    // A track that gives no usable speaker layout gets the default one for its channel count,
    // counted as at least one channel.
    if (codec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || av_channel_layout_check(&codec->ch_layout) == 0)
        av_channel_layout_default(&in, std::max(codec->ch_layout.nb_channels, 1));
    else
        av_channel_layout_copy(&in, &codec->ch_layout);
    AVChannelLayout out = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext* raw = nullptr;
    int rc = swr_alloc_set_opts2(&raw, &out, AV_SAMPLE_FMT_FLT, frequency, &in, codec->sample_fmt, codec->sample_rate, 0,
                                 nullptr);
    // Takes ownership before rc is tested, so the resampler is freed on the failure path as well.
    std::unique_ptr<SwrContext, SwrFree> swr(raw);
    // Kept because the next line clears the layout, while receive() compares each frame's channel
    // count with it.
    const int inChannels = in.nb_channels;
    av_channel_layout_uninit(&in);
    if (rc >= 0) rc = swr_init(swr.get());
    if (rc < 0) {
        error = "cannot resample the sound (" + AvError(rc) + ")";
        return false;
    }

    Packet packet{av_packet_alloc()};
    Frame frame{av_frame_alloc()};
    if (!packet || !frame) {
        error = "out of memory";
        return false;
    }
    // Appends n more output frames converted from `data` (nullptr flushes the resampler).
    auto convert = [&](const uint8_t** data, int count) -> bool {
        // An upper bound that includes samples the resampler still holds. The buffer grows by that
        // much and is then cut to what was made: room for 1100 with 1000 made keeps 2000 floats,
        // two per output frame.
        const int room = swr_get_out_samples(swr.get(), count);
        if (room < 0) return false;
        const size_t at = samples.size();
        if (static_cast<int64_t>(at) + int64_t{room} * 2 > AudioClip::kMaxValues) {
            error = "the sound is longer than a clip holds";
            return false;
        }
        samples.resize(at + static_cast<size_t>(room) * 2);
        // Computed after the resize, which may move the vector's storage.
        uint8_t* dst = reinterpret_cast<uint8_t*>(samples.data() + at);
        const int made = swr_convert(swr.get(), &dst, room, data, count);
        if (made < 0) {
            error = "cannot resample the sound (" + AvError(made) + ")";
            return false;
        }
        samples.resize(at + static_cast<size_t>(made) * 2);
        return true;
    };
    // Converts every frame the decoder has ready and returns the code that stopped it. EAGAIN
    // (more packets wanted) and AVERROR_EOF are the normal ends; other codes mean failure.
    auto receive = [&]() -> int {
        for (;;) {
            const int got = avcodec_receive_frame(codec.get(), frame.get());
            if (got < 0) return got;
            // The resampler was set up for one sample format, rate and channel count, so a change
            // in the middle of the track is refused instead of being converted with the wrong
            // settings.
            const bool same = frame->format == codec->sample_fmt && frame->sample_rate == codec->sample_rate &&
                              frame->ch_layout.nb_channels == inChannels;
            if (!same) {
                error = "the sound changes its format";
                return AVERROR_INVALIDDATA;
            }
            const bool ok = convert(const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
            av_frame_unref(frame.get());
            if (!ok) return AVERROR_INVALIDDATA;
        }
    };
    while ((rc = av_read_frame(format.get(), packet.get())) >= 0) {
        if (packet->stream_index != stream) {
            av_packet_unref(packet.get());
            continue;
        }
        const bool corrupt = (packet->flags & AV_PKT_FLAG_CORRUPT) != 0;
        const int sent = avcodec_send_packet(codec.get(), packet.get());
        av_packet_unref(packet.get());
        if (corrupt) {
            error = "a damaged sound packet";
            return false;
        }
        // A packet the decoder rejects as invalid data is passed over and decoding goes on; other
        // send errors end the call.
        if (sent < 0 && sent != AVERROR_INVALIDDATA) {
            error = "cannot decode the sound (" + AvError(sent) + ")";
            return false;
        }
        const int got = receive();
        if (got != AVERROR(EAGAIN) && got != AVERROR_EOF) {
            if (error.empty()) error = "cannot decode the sound (" + AvError(got) + ")";
            return false;
        }
    }
    if (rc != AVERROR_EOF) {
        error = "the file is cut short (" + AvError(rc) + ")";
        return false;
    }
    // The null packet brings out the frames the decoder still holds; after it, the resampler's own
    // remainder is fetched by convert(nullptr, 0).
    avcodec_send_packet(codec.get(), nullptr);
    if (const int got = receive(); got != AVERROR_EOF && got != AVERROR(EAGAIN)) {
        if (error.empty()) error = "cannot decode the sound (" + AvError(got) + ")";
        return false;
    }
    if (!convert(nullptr, 0)) return false;
    return true;
}

// Fits the current picture into the box at its own proportions and centres it. A 1920x1080 picture
// in a 960x960 box is scaled by 0.5 to 960x540, leaving 210 rows above and below.
void VideoFile::ConvertInto(std::vector<uint8_t>& pixels, int width, int height) {
    Impl& s = *_impl;
    if (s.current < 0 || width <= 0 || height <= 0) return;
    // A buffer too small for the box, at four bytes a pixel, is left untouched.
    if (pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return;
    const AVFrame& f = *s.frame;
    if (f.width <= 0 || f.height <= 0) return;
    const double scale = std::min(static_cast<double>(width) / f.width, static_cast<double>(height) / f.height);
    // The clamp keeps a very thin picture at least one pixel wide and stops rounding from going
    // past the box.
    const int fw = std::clamp(static_cast<int>(std::lround(f.width * scale)), 1, width);
    const int fh = std::clamp(static_cast<int>(std::lround(f.height * scale)), 1, height);
    // release() hands the old context to FFmpeg, which either returns it for reuse or frees it and
    // makes another; owning it here meanwhile would free it twice.
    s.sws.reset(sws_getCachedContext(s.sws.release(), f.width, f.height, static_cast<AVPixelFormat>(f.format), fw, fh,
                                     AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!s.sws) return;
    s.scratch.resize(static_cast<size_t>(fw) * static_cast<size_t>(fh) * 4);
    uint8_t* dst[4] = {s.scratch.data(), nullptr, nullptr, nullptr};
    int stride[4] = {fw * 4, 0, 0, 0};
    sws_scale(s.sws.get(), f.data, f.linesize, 0, f.height, dst, stride);
    // Opaque black goes under the bars first; a picture that fills the box overwrites every pixel,
    // so the fill is skipped.
    if (fw != width || fh != height) {
        for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
            pixels[i] = pixels[i + 1] = pixels[i + 2] = 0;
            pixels[i + 3] = 255;
        }
    }
    const int x0 = (width - fw) / 2;
    const int y0 = (height - fh) / 2;
    // The picture's top row is the texture's highest.
    for (int row = 0; row < fh; ++row) {
        // In the 960x540 example, row 0 goes to y = 210 + 540 - 1 = 749 and the last row, 539, to
        // y = 210.
        const int y = y0 + fh - 1 - row;
        std::memcpy(pixels.data() + (static_cast<size_t>(y) * width + x0) * 4, s.scratch.data() + static_cast<size_t>(row) * fw * 4,
                    static_cast<size_t>(fw) * 4);
    }
}

}  // namespace engine
