/*
 * Keeps a playback position in seconds and derives the picture, the sound position and the events
 * from it. The public calls only change flags, the position and the audio sources; opening,
 * decoding and converting happen in Update. Prepare leaves a request that Update hands to
 * OpenFile, which fills _file and _clips together. ShowCurrentFrame then turns the position into a
 * frame and, if there is a target, into pixels. Sound goes through ForEachSource, which does
 * nothing without an open file, so sources must be stopped before _file is dropped.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/RenderTexture.h"
#include "engine/video/VideoFile.h"

namespace engine {

namespace {
constexpr int kMaxAudioTracks = 64;
// A time a hair below a frame's start (a float's rounding) still reads as that frame.
constexpr double kFrameSlack = 1e-3;

// Listener ids come from one counter shared by the four lists, so an id matches at most one entry.
// Returning right after the erase also avoids using the iterator it invalidated.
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

// One track exists from the start, so track 0 can be given a source without setting the track
// count first.
VideoPlayer::VideoPlayer() : _tracks(1) {}
// Defined here because the header only forward-declares VideoFile, and unique_ptr needs the
// complete type to delete it.
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetUrl(const std::string& path) {
    // Must come before _file.reset(): without a file ForEachSource returns at once and the old
    // sources would play on.
    Stop();
    _url = path;
    _file.reset();
    _preparing = false;
    _seekPending = false;
    _failed = false;
}

// Repeated calls before the next Update lead to one opening. A clip without a Url counts as
// prepared, so it never raises prepare-completed.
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
    if (_failed) return;
    _playing = true;
    StartSound();
}

// Withdraws a Play that waits for the file but not the prepare itself: the file still opens, and
// the player then stays paused.
void VideoPlayer::Pause() {
    _playing = false;
    _playWhenPrepared = false;
    ForEachSource([](AudioSource& s) { s.Pause(); });
}

void VideoPlayer::Stop() {
    _playing = false;
    _playWhenPrepared = false;
    _time = 0.0f;
    ForEachSource([](AudioSource& s) { s.Stop(); });
}

int64_t VideoPlayer::frameCount() const {
    if (_file) return _file->frameCount();
    if (!isPrepared() || FrameRate <= 0.0f) return 0;
    // Rounded, not truncated: 0.29 s at 100 frames a second multiplies to about 28.999999 in float
    // and must count as 29 frames.
    return static_cast<int64_t>(std::llround(static_cast<double>(std::max(ClipLength, 0.0f)) * FrameRate));
}

float VideoPlayer::frameRate() const { return _file ? static_cast<float>(_file->frameRate()) : FrameRate; }
int VideoPlayer::width() const { return _file ? _file->width() : 0; }
int VideoPlayer::height() const { return _file ? _file->height() : 0; }

double VideoPlayer::length() const {
    if (_file) return _file->length();
    if (!isPrepared()) return 0.0;
    return std::max(ClipLength, 0.0f);
}

// Keeps the file's rate in double for time arithmetic, where frameRate() narrows it to float.
double VideoPlayer::Rate() const { return _file ? _file->frameRate() : static_cast<double>(FrameRate); }

int64_t VideoPlayer::frame() const {
    const double rate = Rate();
    // Written as a negated comparison so that a NaN rate is refused along with zero and negative
    // ones.
    if (!isPrepared() || !(rate > 0.0)) return 0;
    // The slack is in frames, not seconds: a product of 6.9999998 becomes 7.0009998 and floors to
    // 7.
    const double at = std::floor(static_cast<double>(_time) * rate + kFrameSlack);
    // The inner clamp comes before the cast, since converting a double outside the int64_t range
    // is undefined. The upper bound is frameCount() itself, which stands for the end position.
    return std::clamp<int64_t>(static_cast<int64_t>(std::clamp(at, 0.0, 1e15)), 0, frameCount());
}

void VideoPlayer::SetFrame(int64_t frame) {
    const double rate = Rate();
    if (!isPrepared() || !(rate > 0.0) || _failed) return;
    frame = std::clamp<int64_t>(frame, 0, frameCount());
    _time = static_cast<float>(std::min(static_cast<double>(frame) / rate, length()));
    // Holds the clock for the next Update, so the picture shown is the one asked for and not one a
    // frame's duration later.
    _seekPending = true;
    const float time = _time;
    ForEachSource([time](AudioSource& s) { s.SetTime(time); });
}

void VideoPlayer::SetControlledAudioTrackCount(int count) {
    _tracks.resize(static_cast<size_t>(std::clamp(count, 0, kMaxAudioTracks)));
}

int VideoPlayer::audioTrackCount() const { return _file ? _file->audioTrackCount() : 0; }

void VideoPlayer::EnableAudioTrack(int track, bool enabled) {
    if (track >= 0 && track < controlledAudioTrackCount()) _tracks[static_cast<size_t>(track)].enabled = enabled;
}

bool VideoPlayer::IsAudioTrackEnabled(int track) const {
    return track >= 0 && track < controlledAudioTrackCount() && _tracks[static_cast<size_t>(track)].enabled;
}

void VideoPlayer::SetTargetAudioSource(int track, AudioSource* source) {
    if (track >= 0 && track < controlledAudioTrackCount()) _tracks[static_cast<size_t>(track)].source = source;
}

AudioSource* VideoPlayer::GetTargetAudioSource(int track) const {
    if (track < 0 || track >= controlledAudioTrackCount()) return nullptr;
    return _tracks[static_cast<size_t>(track)].source.Get();
}

// Visits only sources that still hold the clip OpenFile gave them; a source since given another
// clip is left alone. Both sizes are checked because the track count can change after prepare
// while _clips stays as it was.
template <class F>
void VideoPlayer::ForEachSource(F f) {
    if (!_file) return;
    for (size_t i = 0; i < _tracks.size() && i < _clips.size(); ++i) {
        AudioSource* source = _tracks[i].source.Get();
        if (source && _clips[i] && source->clip() == _clips[i]) f(*source);
    }
}

void VideoPlayer::StartSound() {
    const float time = _time;
    ForEachSource([time](AudioSource& s) {
        if (s.isPaused()) s.UnPause();
        else if (!s.isPlaying()) s.Play();
        // Applies to sources resumed, newly started or already playing, so all of them begin at
        // the picture's time.
        s.SetTime(time);
    });
}

void VideoPlayer::KeepSoundWithPicture() {
    const double rate = Rate();
    const float time = _time;
    ForEachSource([time, rate](AudioSource& s) {
        // A drift within one frame is tolerated so that sound isn't repositioned at every Update.
        // At 25 frames a second the limit is 40 ms: 30 ms is left, 50 ms is corrected.
        if (s.isPlaying() && std::abs(static_cast<double>(s.time()) - time) > 1.0 / rate) s.SetTime(time);
    });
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
    // Iterates over a copy, since a listener may add or remove listeners and so invalidate
    // iterators into the member list.
    const auto copy = listeners;
    for (const auto& entry : copy)
        if (entry.second) entry.second(this);
}

void VideoPlayer::Fail(const std::string& reason) {
    const std::string message = reason + ": " + _url;
    Log::Warning("[VideoPlayer] " + message);
    const auto copy = _errors;
    for (const auto& entry : copy)
        if (entry.second) entry.second(this, message);
}

// Works in locals and sets _file only at the end, so after a failure isPrepared() stays false and
// Prepare can be called again.
bool VideoPlayer::OpenFile() {
    std::string why;
    std::unique_ptr<VideoFile> file = VideoFile::Open(_url, why);
    if (!file) {
        Fail(why);
        return false;
    }
    std::vector<std::shared_ptr<AudioClip>> clips(_tracks.size());
    const std::string name = std::filesystem::path(_url).stem().string();
    for (size_t i = 0; i < _tracks.size(); ++i) {
        AudioSource* source = _tracks[i].source.Get();
        if (!_tracks[i].enabled || !source) continue;
        // A routed track the file lacks is only a warning; its clip stays null and the video plays
        // without it.
        if (static_cast<int>(i) >= file->audioTrackCount()) {
            Log::Warning("[VideoPlayer] " + _url + " has no audio track " + std::to_string(i));
            continue;
        }
        std::vector<float> samples;
        if (!file->DecodeAudio(static_cast<int>(i), AudioMixer::kFrequency, samples, why)) {
            Fail("Cannot decode file (" + why + ")");
            return false;
        }
        if (samples.empty()) continue;
        clips[i] = AudioClip::Create(name, AudioMixer::kChannels, AudioMixer::kFrequency, std::move(samples));
        source->SetClip(clips[i]);
    }
    _file = std::move(file);
    _clips = std::move(clips);
    // Forgets the last conversion. Otherwise frame 0 of a new file could match frame 0 of the old
    // one in the same texture and never be written.
    _shownTarget.reset();
    _shownFrame = -1;
    return true;
}

bool VideoPlayer::ShowCurrentFrame() {
    if (!_file || _failed) return true;
    // At the end position frame() equals the count, so a 90-frame file gives 90 here and shows
    // frame 89.
    const int64_t n = std::min(frame(), _file->frameCount() - 1);
    if (n != _file->currentFrame()) {
        std::string why;
        if (!_file->ShowFrame(n, why)) {
            // Set before Fail, so error listeners find the player already stopped; the check at
            // the top then prevents further decoding and a repeated error.
            _failed = true;
            _playing = false;
            ForEachSource([](AudioSource& s) { s.Stop(); });
            Fail("Cannot decode file (" + why + ")");
            return false;
        }
    }
    if (!targetTexture) return true;
    // Skips the conversion while both frame and texture are unchanged. A newly assigned texture is
    // filled even when paused.
    if (_file->currentFrame() == _shownFrame && _shownTarget.lock() == targetTexture) return true;
    std::vector<uint8_t>& pixels = targetTexture->pixelBuffer();
    _file->ConvertInto(pixels, targetTexture->width(), targetTexture->height());
    _shownFrame = _file->currentFrame();
    _shownTarget = targetTexture;
    return true;
}

void VideoPlayer::OnEnable() {
    if (PlayOnAwake) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::Update() {
    // 1. A pending prepare.
    if (_preparing) {
        // Cleared before opening, so a file that fails isn't tried again at every Update.
        _preparing = false;
        if (!OpenFile()) {
            _playWhenPrepared = false;
            return;
        }
        if (_playWhenPrepared) {
            _playWhenPrepared = false;
            // Set before prepare-completed is raised, so a listener sees the player playing and
            // its Pause or Stop takes effect.
            _playing = true;
            StartSound();
        }
        Raise(_prepareCompleted);
        if (!_file) return;  // a listener pointed the player elsewhere
    }
    // 2. The clock.
    if (_playing && !_seekPending) _time += Time::deltaTime();
    // 3. The picture.
    if (!ShowCurrentFrame()) return;
    if (_playing) KeepSoundWithPicture();
    // 4. A finished seek.
    if (_seekPending) {
        _seekPending = false;
        Raise(_seekCompleted);
    }
    // 5. The end.
    if (!_playing || _time < length()) return;
    _time = static_cast<float>(length());
    // Cleared before the listeners run, so one that rewinds and calls Play to loop isn't
    // overridden afterwards.
    _playing = false;
    const auto listeners = _endReached;
    for (const auto& entry : listeners)
        if (entry.second) entry.second(this);
}

}  // namespace engine
