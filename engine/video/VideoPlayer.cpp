#include "engine/video/VideoPlayer.h"

#include "engine/core/Time.h"

namespace engine {

void VideoPlayer::Play() { _playing = true; }

void VideoPlayer::Pause() { _playing = false; }

void VideoPlayer::Stop() {
    _playing = false;
    _time = 0.0f;
}

int VideoPlayer::AddEndReachedListener(EndReachedListener listener) {
    const int id = ++_nextListenerId;
    _endReached.emplace_back(id, std::move(listener));
    return id;
}

bool VideoPlayer::RemoveEndReachedListener(int id) {
    for (auto it = _endReached.begin(); it != _endReached.end(); ++it) {
        if (it->first == id) {
            _endReached.erase(it);
            return true;
        }
    }
    return false;
}

void VideoPlayer::OnEnable() {
    if (PlayOnAwake) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::Update() {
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
