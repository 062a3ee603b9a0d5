/*
 * Reads and decodes image files on one worker thread per request and hands the results back on the
 * main thread. Get starts the worker and queues the request with the TextureRequests service,
 * whose input-stage hook calls Answer once the frame count has moved on. The Work struct is the
 * only state both threads touch, and joining the thread is what makes it readable, so there is no
 * lock.
 */
#include "engine/render/TextureRequest.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/StageHook.h"
#include "engine/core/Time.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"

namespace engine {

// What the worker makes; read by the main thread only after joining it.
struct TextureRequest::Work {
    std::thread thread;
    ImageCodec::Image image;
    std::string error;
    bool ok = false;
};

namespace {

constexpr const char* kScheme = "file://";

void ReadAndDecode(TextureRequest::Work* work, std::string path) {
    // No log lines here: the log belongs to the main thread.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        work->error = "cannot read " + path;
        return;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string why;
    if (!ImageCodec::Decode(bytes, Texture2D::kMaxSize, work->image, why)) {
        work->error = path + ": " + why;
        return;
    }
    work->ok = true;
}

}  // namespace

// The running engine's open requests, answered at the start of every frame's input stage.
struct TextureRequests : Service {
    std::vector<std::shared_ptr<TextureRequest>> open;
    StageHook answers{FrameStage::Input, "TextureRequest", -100, [this] { AnswerDue(); }};

    ~TextureRequests() override {
        answers.Reset();
        for (auto& r : open)
            if (r->_work && r->_work->thread.joinable()) r->_work->thread.join();
    }

    // Due requests leave the open list before any is answered, because a callback may call Get,
    // which appends to that list. A request made in frame 7 fails 7 < 7 and is answered in frame
    // 8. The due list also keeps each request alive while its callbacks run.
    void AnswerDue() {
        const long long now = Time::frameCount();
        std::vector<std::shared_ptr<TextureRequest>> due;
        for (auto& r : open)
            if (r->_frame < now) due.push_back(r);
        open.erase(std::remove_if(open.begin(), open.end(), [now](const auto& r) { return r->_frame < now; }), open.end());
        for (auto& r : due) r->Answer();
    }
};

std::shared_ptr<TextureRequest> TextureRequest::Get(const std::string& url) {
    std::shared_ptr<TextureRequest> request(new TextureRequest());
    request->_url = url;
    request->_frame = Time::frameCount();
    request->_work = std::make_unique<Work>();
    if (url.rfind(kScheme, 0) != 0) {
        request->_work->error = "only file:// addresses are read, not '" + url + "'";
    } else {
        request->_work->thread = std::thread(ReadAndDecode, request->_work.get(), url.substr(std::char_traits<char>::length(kScheme)));
    }
    Services::Get<TextureRequests>().open.push_back(request);
    return request;
}

TextureRequest::~TextureRequest() {
    if (_work && _work->thread.joinable()) _work->thread.join();
}

// A refused address has no thread to join and takes the same error path as a failed read.
void TextureRequest::Answer() {
    if (_work->thread.joinable()) _work->thread.join();
    if (_disposed) return;
    _done = true;
    if (_work->ok) {
        _texture = Texture2D::Create(_work->image.width, _work->image.height, _url);
        _texture->LoadRawTextureData(_work->image.rgba);
    } else {
        _error = _work->error;
        Log::Warning("[TextureRequest] " + _url + " failed: " + _error);
    }
    _work.reset();
    // Moved to a local so that a callback calling Dispose doesn't destroy the function being run;
    // the loop then skips the rest.
    auto callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (auto& callback : callbacks)
        if (callback && !_disposed) callback(*this);
}

void TextureRequest::OnCompleted(std::function<void(TextureRequest&)> callback) {
    if (_disposed || !callback) return;
    if (_done) {
        callback(*this);
        return;
    }
    _callbacks.push_back(std::move(callback));
}

// The worker isn't stopped: the queue keeps the request until its due frame, where Answer joins
// and returns early.
void TextureRequest::Dispose() {
    _disposed = true;
    _callbacks.clear();
}

}  // namespace engine
