#pragma once
// VideoFile: one video file opened with FFmpeg, its first video track decoded frame by frame on
// the calling thread. Open probes the file whole: every packet of the video track is counted by
// demuxing (so frameCount() is exact, never estimated) and its timestamp kept, frame i being the
// i-th in display order; the first frame is decoded, so a file that opens is known to decode.
//
// ShowFrame(n) makes frame n the current picture: forward by decoding on, backward (or past a
// keyframe) by seeking to the keyframe before n and decoding forward to n exactly. ConvertInto
// writes the current picture as RGBA, fitted into a picture of another size.
//
// FFmpeg stays inside VideoFile.cpp.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class VideoFile {
public:
    ~VideoFile();
    VideoFile(const VideoFile&) = delete;
    VideoFile& operator=(const VideoFile&) = delete;

    // Null, with the reason in `error` ("Cannot read file", "Not a video file", "Truncated file",
    // "Cannot decode file", each with a detail), when the file cannot be played.
    static std::unique_ptr<VideoFile> Open(const std::string& path, std::string& error);

    int64_t frameCount() const;
    double frameRate() const;
    int width() const;
    int height() const;
    // frameCount() / frameRate() seconds.
    double length() const;
    // The audio tracks, in the file's order.
    int audioTrackCount() const;

    // Decodes audio track `track` whole, resampled to `frequency` Hz stereo float (interleaved).
    // False with the reason in `error`.
    bool DecodeAudio(int track, int frequency, std::vector<float>& samples, std::string& error) const;

    // The frame shown, -1 before the first ShowFrame.
    int64_t currentFrame() const;
    // Makes frame n (clamped to 0 .. frameCount() - 1) the current picture. False with the
    // reason in `error` when it cannot be decoded; the current picture is then unchanged.
    bool ShowFrame(int64_t n, std::string& error);

    // The current picture as RGBA8 into `pixels` (width * height * 4 bytes, row 0 at the
    // bottom), scaled to fit inside and centred, the rest opaque black. Nothing before the
    // first frame or for an empty size.
    void ConvertInto(std::vector<uint8_t>& pixels, int width, int height);

private:
    struct Impl;
    explicit VideoFile(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
