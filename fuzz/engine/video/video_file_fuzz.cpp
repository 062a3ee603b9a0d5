// Video files: the bytes are a video file (MP4 or Matroska). A refusal gives a reason; a file
// that opens has a picture of a sane size, at least one frame, a positive rate, shows any frame
// it names, and converts it; its sound decodes or is refused with a reason.

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/video/VideoFile.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "video file: %s\n", what.c_str());
    std::abort();
}

// The reader takes a path: each input is written to one file of this process.
const std::string& Path() {
    static const std::string path = "/tmp/fuzz_video_file_" + std::to_string(::getpid());
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(Path().c_str(), "wb");
    if (!f) return 0;
    if (size > 0 && std::fwrite(data, 1, size, f) != size) {
        std::fclose(f);
        return 0;
    }
    std::fclose(f);

    std::string error;
    auto file = engine::VideoFile::Open(Path(), error);
    if (!file) {
        if (error.empty()) Fail("refused without a reason");
        return 0;
    }
    if (file->frameCount() < 1) Fail("opened with no frames");
    if (!(file->frameRate() > 0.0) || !std::isfinite(file->length())) Fail("a rate of " + std::to_string(file->frameRate()));
    if (file->width() < 1 || file->height() < 1 || file->width() > 16384 || file->height() > 16384)
        Fail("a picture of " + std::to_string(file->width()) + "x" + std::to_string(file->height()));
    if (file->currentFrame() != 0) Fail("opened on frame " + std::to_string(file->currentFrame()));

    std::vector<uint8_t> pixels(16 * 9 * 4);
    const int64_t last = file->frameCount() - 1;
    for (int64_t n : {last, int64_t{0}, last / 2}) {
        error.clear();
        if (!file->ShowFrame(n, error)) {
            if (error.empty()) Fail("a frame refused without a reason");
            break;
        }
        file->ConvertInto(pixels, 16, 9);
    }
    if (file->audioTrackCount() > 0) {
        std::vector<float> samples;
        error.clear();
        if (!file->DecodeAudio(0, 48000, samples, error) && error.empty()) Fail("the sound refused without a reason");
        if (samples.size() % 2 != 0) Fail("the sound is not whole stereo frames");
        for (float s : samples)
            if (!std::isfinite(s)) Fail("a sample is not a finite number");
    }
    return 0;
}
