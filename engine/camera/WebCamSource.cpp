/*
 * Keeps one still picture for the engine's cameras and serves it as RGBA bytes at the size a
 * caller wants. LoadPicture and SetPicture replace the source image after AtFilmedSize has bounded
 * it; Picture then scales it with Cover, or draws TestPattern when there is no image, and caches
 * the result by size. Device list, image, path and cache sit together in one service, reached
 * through S(). Code that changes the image must also empty the cache, or Picture goes on returning
 * the old pixels.
 */
#include "engine/camera/WebCamSource.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

constexpr int kMaxPictureSize = 4096;

struct SourceState : Service {
    std::vector<WebCamDevice> devices = WebCamSource::DefaultDevices();
    std::shared_ptr<Texture2D> image;  // null: the test pattern
    // Set only by a load from a file. SetPicture empties it even when it sets an image, so an
    // empty path does not prove that the test pattern is showing.
    std::string path;
    // The current picture at each size asked for; emptied when the picture changes.
    std::map<std::pair<int, int>, std::shared_ptr<const std::vector<uint8_t>>> pictures;
};

SourceState& S() { return Services::Get<SourceState>(); }

// The image as the cameras keep it: at most kMaxPictureSize a side, the largest size they film,
// so a large image costs no more than that (scaled down whole, keeping its shape).
std::shared_ptr<Texture2D> AtFilmedSize(std::shared_ptr<Texture2D> image) {
    const int w = image->width(), h = image->height();
    if (w <= kMaxPictureSize && h <= kMaxPictureSize) return image;
    // The smaller ratio makes both sides fit: 8000 x 6000 gives min(0.512, 0.683), so 4096 x 3072.
    const double scale = std::min(static_cast<double>(kMaxPictureSize) / w, static_cast<double>(kMaxPictureSize) / h);
    // A very thin image could round down to no pixels: 10000 x 1 gives a height of 0.41, which the
    // clamp lifts to 1.
    const int fitW = std::clamp(static_cast<int>(std::lround(w * scale)), 1, kMaxPictureSize);
    const int fitH = std::clamp(static_cast<int>(std::lround(h * scale)), 1, kMaxPictureSize);
    std::vector<uint8_t> rgba;
    WebCamSource::Cover(*image, fitW, fitH, rgba);
    auto kept = Texture2D::Create(fitW, fitH, image->name());
    kept->LoadRawTextureData(rgba);
    return kept;
}

std::string Trim(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return "";
    size_t end = text.find_last_not_of(" \t");
    return text.substr(begin, end - begin + 1);
}

}  // namespace

std::vector<WebCamDevice> WebCamSource::DefaultDevices() { return {{"Back Camera", false}, {"Front Camera", true}}; }

bool WebCamSource::ParseDevices(const std::string& list, std::vector<WebCamDevice>& out, std::string& why) {
    out.clear();
    // Accepted only as the whole list; in "rear,none" the word reaches the loop below and is
    // refused as unknown.
    if (Trim(list) == "none") return true;
    int rear = 0, front = 0;
    size_t at = 0;
    while (true) {
        size_t comma = list.find(',', at);
        std::string word = Trim(list.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
        if (word == "rear") {
            ++rear;
            // Each kind has its own count, so "rear,front,rear" gives Back Camera, Front Camera,
            // Back Camera 2. The names must differ because WebCamTexture finds a device by name.
            out.push_back({rear == 1 ? "Back Camera" : "Back Camera " + std::to_string(rear), false});
        } else if (word == "front") {
            ++front;
            out.push_back({front == 1 ? "Front Camera" : "Front Camera " + std::to_string(front), true});
        } else {
            why = word.empty() ? "an empty camera in '" + list + "'"
                               : "unknown camera '" + word + "' (rear, front, or none alone)";
            out.clear();
            return false;
        }
        if (comma == std::string::npos) return true;
        // This may equal the list's length, which substr accepts: "rear," then yields an empty
        // word and is refused.
        at = comma + 1;
    }
}

const std::vector<WebCamDevice>& WebCamSource::Devices() { return S().devices; }

void WebCamSource::SetDevices(std::vector<WebCamDevice> devices) { S().devices = std::move(devices); }

bool WebCamSource::LoadPicture(const std::string& path, std::string& why) {
    std::optional<std::vector<uint8_t>> bytes = Files::ReadAllBytes(path);
    if (!bytes) {
        why = "cannot read '" + path + "'";
        Log::Error("[WebCamSource] The camera picture " + path + " cannot be read; the picture is unchanged.");
        return false;
    }
    auto image = Texture2D::Create(0, 0, path);
    if (!image->LoadImage(*bytes) || image->width() == 0 || image->height() == 0) {
        why = "'" + path + "' is not a readable PNG or JPEG image";
        Log::Error("[WebCamSource] The camera picture " + path + " is not a readable PNG or JPEG image; the picture is unchanged.");
        return false;
    }
    // The state is touched only from here on, after reading and decoding have both succeeded; that
    // is how a failed load leaves the old picture in place.
    auto& s = S();
    s.image = AtFilmedSize(std::move(image));
    s.path = path;
    s.pictures.clear();
    Log::Info("[WebCamSource] The cameras film " + path + " (" + std::to_string(s.image->width()) + " x " +
              std::to_string(s.image->height()) + ").");
    return true;
}

void WebCamSource::SetPicture(const Texture2D* image) {
    auto& s = S();
    // Emptied before the null check, since going back to the test pattern outdates the cached
    // sizes too.
    s.pictures.clear();
    s.path.clear();
    if (!image || image->width() == 0 || image->height() == 0) {
        s.image.reset();
        return;
    }
    s.image = AtFilmedSize(std::make_shared<Texture2D>(*image));
}

const std::string& WebCamSource::PicturePath() { return S().path; }

std::shared_ptr<const std::vector<uint8_t>> WebCamSource::Picture(int width, int height) {
    // The clamp is silent: a request for 5000 x 100 gets the bytes of 4096 x 100.
    width = std::clamp(width, 1, kMaxPictureSize);
    height = std::clamp(height, 1, kMaxPictureSize);
    auto& s = S();
    // Indexing inserts an empty slot for a new size, which is filled below. Each size stays cached
    // until the picture changes, and 4096 x 4096 takes 64 MiB. Callers share ownership, so bytes
    // they hold outlive an emptied cache.
    auto& slot = s.pictures[{width, height}];
    if (!slot) {
        auto rgba = std::make_shared<std::vector<uint8_t>>();
        if (s.image) Cover(*s.image, width, height, *rgba);
        else TestPattern(width, height, *rgba);
        slot = std::move(rgba);
    }
    return slot;
}

std::shared_ptr<const std::vector<uint8_t>> WebCamSource::CurrentPicture(int& width, int& height) {
    const auto& s = S();
    // Kept images are within kMaxPictureSize a side, so the clamp in Picture changes nothing and
    // the size reported here matches the bytes.
    width = s.image ? s.image->width() : kPatternWidth;
    height = s.image ? s.image->height() : kPatternHeight;
    return Picture(width, height);
}

void WebCamSource::TestPattern(int width, int height, std::vector<uint8_t>& rgba) {
    // Colour bars over the top two thirds, a black-to-white ramp below them.
    static const uint8_t kBars[7][3] = {{255, 255, 255}, {255, 255, 0}, {0, 255, 255}, {0, 255, 0},
                                        {255, 0, 255},   {255, 0, 0},   {0, 0, 255}};
    // Sets alpha to opaque as well, so the loops write only the three colours.
    rgba.assign(static_cast<size_t>(width) * height * 4, 255);
    const int rampTop = height / 3;  // rows below this (from the bottom) hold the ramp
    for (int y = 0; y < height; ++y) {
        uint8_t* row = rgba.data() + static_cast<size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x) {
            uint8_t* p = row + static_cast<size_t>(x) * 4;
            if (y < rampTop) {
                // Dividing by width - 1 lets the last column reach full white: at width 640, x =
                // 320 gives 127 and x = 639 gives 255. A single column would divide by zero, so it
                // is black.
                const uint8_t grey = static_cast<uint8_t>(width > 1 ? x * 255 / (width - 1) : 0);
                p[0] = p[1] = p[2] = grey;
            } else {
                // Seven bars of nearly equal width: at width 640, x = 91 is still bar 0 (637 /
                // 640) and x = 92 starts bar 1 (644 / 640).
                const uint8_t* bar = kBars[std::min(6, x * 7 / width)];
                p[0] = bar[0];
                p[1] = bar[1];
                p[2] = bar[2];
            }
        }
    }
}

// Maps each output pixel back into the source and blends the four pixels around that point, first
// along the rows, then between them. Alpha is blended like the colours. A source without pixels
// leaves the output at full length, all zero.
void WebCamSource::Cover(const Texture2D& image, int width, int height, std::vector<uint8_t>& rgba) {
    rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    const int sw = image.width(), sh = image.height();
    if (sw == 0 || sh == 0) return;
    const std::vector<uint8_t>& src = image.GetRawTextureData();
    // One scale for both axes, the larger one, so the picture covers the whole size.
    const double scale = std::max(static_cast<double>(width) / sw, static_cast<double>(height) / sh);
    // The source position of the centred window's corner. For 400 x 200 into 100 x 100 the scale
    // is max(0.25, 0.5) = 0.5, so offsetX is 200 - 100 = 100 and offsetY is 0: source columns 100
    // to 299 show and the sides are cut off.
    const double offsetX = sw * 0.5 - width * 0.5 / scale, offsetY = sh * 0.5 - height * 0.5 / scale;
    // Per column: the two source columns and the weight of the second.
    std::vector<int> x0(static_cast<size_t>(width)), x1(static_cast<size_t>(width));
    std::vector<float> fx(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x) {
        // The two halves line up pixel centres rather than corners; in the example above, x = 0
        // lands on 100.5, midway between columns 100 and 101. When enlarging, the first and last
        // positions can fall outside the image, and the clamp keeps the indexes valid.
        const double sx = std::clamp(offsetX + (x + 0.5) / scale - 0.5, 0.0, sw - 1.0);
        x0[x] = static_cast<int>(sx);
        x1[x] = std::min(x0[x] + 1, sw - 1);
        fx[x] = static_cast<float>(sx - x0[x]);
    }
    for (int y = 0; y < height; ++y) {
        const double sy = std::clamp(offsetY + (y + 0.5) / scale - 0.5, 0.0, sh - 1.0);
        const int y0 = static_cast<int>(sy), y1 = std::min(y0 + 1, sh - 1);
        const float fy = static_cast<float>(sy - y0);
        const uint8_t* low = src.data() + static_cast<size_t>(y0) * sw * 4;
        const uint8_t* high = src.data() + static_cast<size_t>(y1) * sw * 4;
        uint8_t* out = rgba.data() + static_cast<size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x) {
            const uint8_t* a = low + static_cast<size_t>(x0[x]) * 4;
            const uint8_t* b = low + static_cast<size_t>(x1[x]) * 4;
            const uint8_t* c = high + static_cast<size_t>(x0[x]) * 4;
            const uint8_t* d = high + static_cast<size_t>(x1[x]) * 4;
            for (int k = 0; k < 4; ++k) {
                const float lower = a[k] + (b[k] - a[k]) * fx[x];
                const float upper = c[k] + (d[k] - c[k]) * fx[x];
                out[x * 4 + k] = static_cast<uint8_t>(std::lround(lower + (upper - lower) * fy));
            }
        }
    }
}

void WebCamSource::Reset() {
    auto& s = S();
    s.devices = DefaultDevices();
    s.image.reset();
    s.path.clear();
    s.pictures.clear();
}

}  // namespace engine
