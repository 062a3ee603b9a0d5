/*
 * Plays a camera as a texture whose pixels are replaced while the engine runs. Play checks the
 * device, restarts the schedule in the shared Feed and lists it with the PlayingWebCams service.
 * In the input stage that service drops stopped or destroyed feeds and lets the rest take a
 * picture from WebCamSource when one is due. Stop only clears a flag; the feed leaves the list at
 * the next input stage.
 */
#include "engine/camera/WebCamTexture.h"

#include <algorithm>
#include <utility>

#include "engine/camera/WebCamSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/StageHook.h"
#include "engine/core/Time.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct WebCamTexture::Feed {
    std::string device;
    int width = 0;
    int height = 0;
    int fps = 0;
    bool playing = false;
    int64_t playFrame = 0;     // pictures arrive in later frames only
    double nextDue = 0.0;      // unscaled seconds since start-up
    bool started = false;      // the first picture since Play has arrived
    int64_t updatedFrame = -1;  // the frame of the last picture
    std::shared_ptr<Texture2D> texture;

    // In the input stage of a frame: takes a picture when one is due.
    void Advance(int64_t frame, double now) {
        // Without it, a picture due at 0.1 would miss a frame whose time reads 0.0999999999 and
        // arrive a frame late.
        constexpr double kSlack = 1e-6;  // frame times add up with rounding
        if (!playing || frame <= playFrame || now + kSlack < nextDue) return;
        std::shared_ptr<const std::vector<uint8_t>> picture = WebCamSource::Picture(width, height);
        // Resized in place, so whoever holds the shared texture sees the new size, and before the
        // load, so the texture fits the bytes.
        if (texture->width() != width || texture->height() != height) texture->Reinitialize(width, height);
        texture->LoadRawTextureData(*picture);
        updatedFrame = frame;
        // The rate counts from the first picture; late frames do not slow it down.
        const double period = 1.0 / fps;
        // At 30 a second, a picture due at 1.000 but taken at 1.010 is followed by one due at
        // 1.033, not 1.043. After a long stall the loop below skips the missed periods, so there
        // is no burst of late pictures.
        if (!started) nextDue = now;
        started = true;
        while (nextDue <= now + kSlack) nextDue += period;
    }
};

namespace {

constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;
constexpr int kDefaultFps = 30;
// Must not exceed the limit WebCamSource::Picture clamps to, or the texture would be larger than
// the bytes loaded into it.
constexpr int kMaxSize = 4096;

// The playing cameras of the running engine; their pictures arrive in the input stage.
struct PlayingWebCams : Service {
    std::vector<std::weak_ptr<WebCamTexture::Feed>> feeds;
    StageHook pictures{FrameStage::Input, "WebCamTexture", 0, [this] { Advance(); }};
    void Advance() {
        const int64_t frame = Time::frameCount();
        const double now = Time::realtimeSinceStartupAsDouble();
        std::erase_if(feeds, [](const std::weak_ptr<WebCamTexture::Feed>& f) {
            auto feed = f.lock();
            return !feed || !feed->playing;
        });
        // Loops over a copy, so a feed added meanwhile cannot invalidate the iteration.
        for (const auto& f : std::vector<std::weak_ptr<WebCamTexture::Feed>>(feeds))
            if (auto feed = f.lock()) feed->Advance(frame, now);
    }
};

}  // namespace

const std::vector<WebCamDevice>& WebCamTexture::devices() { return WebCamSource::Devices(); }

WebCamTexture::WebCamTexture(const std::string& deviceName, int requestedWidth, int requestedHeight, int requestedFPS)
    : _feed(std::make_shared<Feed>()) {
    _feed->device = deviceName;
    // Both sides must be positive: 800 x 0 gives 640 x 480, not 800 x 480.
    const bool sizeGiven = requestedWidth > 0 && requestedHeight > 0;
    _feed->width = sizeGiven ? std::min(requestedWidth, kMaxSize) : kDefaultWidth;
    _feed->height = sizeGiven ? std::min(requestedHeight, kMaxSize) : kDefaultHeight;
    _feed->fps = requestedFPS > 0 ? requestedFPS : kDefaultFps;
    _feed->texture = Texture2D::Create(kPlaceholderSize, kPlaceholderSize, "WebCamTexture");
    _feed->texture->Fill(Color32(0, 0, 0, 255));
}

WebCamTexture::~WebCamTexture() { Stop(); }

void WebCamTexture::Play() {
    Feed& feed = *_feed;
    if (feed.playing) return;
    const std::vector<WebCamDevice>& list = devices();
    if (list.empty()) {
        Log::Error("[WebCamTexture] Cannot play: the device has no camera.");
        return;
    }
    if (feed.device.empty()) {
        // The name is kept, so a later Play looks for this same device even if the list has a new
        // first entry.
        feed.device = list.front().name;
    } else if (std::none_of(list.begin(), list.end(), [&](const WebCamDevice& d) { return d.name == feed.device; })) {
        Log::Error("[WebCamTexture] Cannot play: no camera named '" + feed.device + "'.");
        return;
    }
    feed.playing = true;
    feed.playFrame = Time::frameCount();
    feed.nextDue = Time::realtimeSinceStartupAsDouble();
    feed.started = false;
    auto& feeds = Services::Get<PlayingWebCams>().feeds;
    // After Stop and Play with no input stage between them the feed is still listed, and adding it
    // again would list it twice.
    if (std::none_of(feeds.begin(), feeds.end(), [&](const std::weak_ptr<Feed>& f) { return f.lock() == _feed; }))
        feeds.push_back(_feed);
}

void WebCamTexture::Stop() { _feed->playing = false; }

bool WebCamTexture::isPlaying() const { return _feed->playing; }

bool WebCamTexture::didUpdateThisFrame() const {
    // Stop turns this false at once, even in a frame whose picture has already arrived.
    return _feed->playing && _feed->updatedFrame == Time::frameCount();
}

const std::string& WebCamTexture::deviceName() const { return _feed->device; }
int WebCamTexture::requestedWidth() const { return _feed->width; }
int WebCamTexture::requestedHeight() const { return _feed->height; }
int WebCamTexture::requestedFPS() const { return _feed->fps; }
int WebCamTexture::width() const { return _feed->texture->width(); }
int WebCamTexture::height() const { return _feed->texture->height(); }
const std::shared_ptr<Texture2D>& WebCamTexture::texture() const { return _feed->texture; }

}  // namespace engine
