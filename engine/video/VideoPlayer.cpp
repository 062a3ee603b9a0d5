#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
template <class L>
bool RemoveFrom(std::vector<std::pair<int, L>>& list, int id) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->first == id) {
            list.erase(it);
            return true;
        }
    }
    return false;
}
}  // namespace

void VideoPlayer::SetUrl(const std::string& path) {
    Stop();
    _url = path;
    _preparing = false;
    _prepared = false;
    _seekPending = false;
}

void VideoPlayer::Prepare() {
    if (isPrepared()) return;
    _preparing = true;
}

void VideoPlayer::Play() {
    if (!isPrepared()) {
        _playWhenPrepared = true;
        Prepare();
        return;
    }
    _playing = true;
}

void VideoPlayer::Pause() {
    _playing = false;
    _playWhenPrepared = false;
}

void VideoPlayer::Stop() {
    _playing = false;
    _playWhenPrepared = false;
    _time = 0.0f;
}

int64_t VideoPlayer::frameCount() const {
    if (!isPrepared() || FrameRate <= 0.0f) return 0;
    return static_cast<int64_t>(std::llround(static_cast<double>(std::max(ClipLength, 0.0f)) * FrameRate));
}

int64_t VideoPlayer::frame() const {
    if (!isPrepared() || FrameRate <= 0.0f) return 0;
    return std::min(static_cast<int64_t>(std::floor(static_cast<double>(_time) * FrameRate)), frameCount());
}

void VideoPlayer::SetFrame(int64_t frame) {
    if (!isPrepared() || FrameRate <= 0.0f) return;
    frame = std::clamp<int64_t>(frame, 0, frameCount());
    _time = std::min(static_cast<float>(static_cast<double>(frame) / FrameRate), std::max(ClipLength, 0.0f));
    _seekPending = true;
}

int VideoPlayer::AddEndReachedListener(EndReachedListener listener) {
    const int id = ++_nextListenerId;
    _endReached.emplace_back(id, std::move(listener));
    return id;
}

bool VideoPlayer::RemoveEndReachedListener(int id) { return RemoveFrom(_endReached, id); }

int VideoPlayer::AddPrepareCompletedListener(EventListener listener) {
    const int id = ++_nextListenerId;
    _prepareCompleted.emplace_back(id, std::move(listener));
    return id;
}

int VideoPlayer::AddSeekCompletedListener(EventListener listener) {
    const int id = ++_nextListenerId;
    _seekCompleted.emplace_back(id, std::move(listener));
    return id;
}

int VideoPlayer::AddErrorListener(ErrorListener listener) {
    const int id = ++_nextListenerId;
    _errors.emplace_back(id, std::move(listener));
    return id;
}

bool VideoPlayer::RemoveListener(int id) {
    return RemoveFrom(_endReached, id) || RemoveFrom(_prepareCompleted, id) || RemoveFrom(_seekCompleted, id) ||
           RemoveFrom(_errors, id);
}

void VideoPlayer::Raise(const std::vector<std::pair<int, EventListener>>& listeners) {
    const auto copy = listeners;
    for (const auto& entry : copy)
        if (entry.second) entry.second(this);
}

void VideoPlayer::OnEnable() {
    if (PlayOnAwake) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::Update() {
    if (_preparing) {
        _preparing = false;
        std::error_code error;
        if (!std::filesystem::is_regular_file(_url, error)) {
            _playWhenPrepared = false;
            const std::string message = "Cannot read file: " + _url;
            Log::Warning("[VideoPlayer] " + message);
            const auto copy = _errors;
            for (const auto& entry : copy)
                if (entry.second) entry.second(this, message);
            return;
        }
        _prepared = true;
        if (_playWhenPrepared) {
            _playWhenPrepared = false;
            _playing = true;
        }
        Raise(_prepareCompleted);
    }
    if (_seekPending) {
        _seekPending = false;
        Raise(_seekCompleted);
    }
    if (!_playing) return;
    _time += Time::deltaTime();
    if (_time < ClipLength) return;
    _time = ClipLength;
    _playing = false;
    const auto listeners = _endReached;
    for (const auto& entry : listeners)
        if (entry.second) entry.second(this);
}

}  // namespace engine
