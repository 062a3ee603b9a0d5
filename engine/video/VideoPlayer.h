#pragma once
// A video player. With PlayOnAwake set it starts playing whenever it becomes enabled and active
// (its object shown). Playback follows the engine's frame clock (scaled game time), never the
// wall clock: each Update shows frame floor(time * frameRate()), decoded on the main thread, so
// a run's pictures follow from its script.
//
// A clip without a Url is built in: it counts ClipLength at FrameRate, decodes nothing and is
// always prepared. A clip with a Url (a file path) is prepared by Prepare (or by Play): in the
// next Update the file is opened and probed (VideoFile); then frameCount(), frameRate(),
// width(), height() and length() are known and the prepare-completed event is raised. A file
// that cannot be played raises the error event once, with the reason and the file; so does a
// picture that cannot be decoded while playing, which also stops the player; from then on Play
// and SetFrame do nothing (no seek-completed for a picture never shown) until SetUrl.
//
// Update, in this order:
//  1. A pending prepare opens the file (prepare-completed or error).
//  2. Playing, and no seek pending: time moves on by the frame's scaled duration.
//  3. The frame of the time is shown: decoded forward, or sought back to its keyframe.
//  4. A pending seek raises seek-completed (once, however many SetFrame calls came before).
//  5. Playing past the last frame: time stays at length(), playing stops, the end event.
//
// targetTexture: each shown frame is converted to RGBA into it (its size kept, the picture
// fitted and centred); without one nothing is converted.
//
// Audio: controlledAudioTrackCount tracks are routed. An enabled track with a target audio
// source is decoded whole at prepare, resampled to the mixer's 48 kHz stereo float, and becomes
// that source's clip. Playing, pausing, stopping and seeking the player move the source with it,
// and each Update puts the source back on the picture's time when they are more than a frame
// apart.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioClip;
class AudioSource;
class RenderTexture;
class VideoFile;

class VideoPlayer : public Component {
public:
    using EndReachedListener = std::function<void(VideoPlayer* source)>;
    using EventListener = std::function<void(VideoPlayer* source)>;
    using ErrorListener = std::function<void(VideoPlayer* source, const std::string& message)>;

    VideoPlayer();
    ~VideoPlayer() override;

    float ClipLength = 0.0f;  // seconds of the built-in clip
    float FrameRate = 30.0f;  // frames per second of the built-in clip
    bool PlayOnAwake = true;

    // Where the shown frames go; none converts nothing.
    std::shared_ptr<RenderTexture> targetTexture;

    // The file to play; setting it stops playback and drops the prepared state.
    const std::string& Url() const { return _url; }
    void SetUrl(const std::string& path);

    // Starts preparing the clip; the result is reported in the next Update.
    void Prepare();
    bool isPrepared() const { return _url.empty() || _file != nullptr; }

    // Plays; an unprepared file clip is prepared first and plays once ready.
    void Play();
    void Pause();
    // Stops and rewinds; the end-reached event is not raised.
    void Stop();

    bool isPlaying() const { return _playing; }
    // Playback position in seconds.
    float time() const { return _time; }

    // Frames of the clip, 0 while not prepared.
    int64_t frameCount() const;
    // Frames a second, of the file once prepared (else FrameRate).
    float frameRate() const;
    // The picture's size, 0 without a prepared file.
    int width() const;
    int height() const;
    // Seconds of the clip, 0 while not prepared.
    double length() const;
    // The frame of the playback position (0 .. frameCount()), 0 while not prepared.
    int64_t frame() const;
    // Seeks to the frame, clamped to 0 .. frameCount() (frameCount() shows the last frame);
    // ignored while not prepared or after a decode failure. Seek-completed comes in the Update
    // that shows it.
    void SetFrame(int64_t frame);

    // The audio tracks routed (0 .. 64).
    int controlledAudioTrackCount() const { return static_cast<int>(_tracks.size()); }
    void SetControlledAudioTrackCount(int count);
    // The file's audio tracks once prepared.
    int audioTrackCount() const;
    // Both ignored for a track beyond controlledAudioTrackCount; they take effect at prepare.
    void EnableAudioTrack(int track, bool enabled);
    bool IsAudioTrackEnabled(int track) const;
    void SetTargetAudioSource(int track, AudioSource* source);
    AudioSource* GetTargetAudioSource(int track) const;

    // Called, in the order added, when playback reaches the end of the clip. Returns an id for
    // RemoveEndReachedListener. A listener added or removed during the event takes part from the
    // next one.
    int AddEndReachedListener(EndReachedListener listener);
    bool RemoveEndReachedListener(int id);
    // The same for the other events; every id is removed by RemoveListener.
    int AddPrepareCompletedListener(EventListener listener);
    int AddSeekCompletedListener(EventListener listener);
    int AddErrorListener(ErrorListener listener);
    bool RemoveListener(int id);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Track {
        bool enabled = true;
        Ref<AudioSource> source;
    };

    double Rate() const;
    void Raise(const std::vector<std::pair<int, EventListener>>& listeners);
    void Fail(const std::string& reason);
    bool OpenFile();
    bool ShowCurrentFrame();
    void StartSound();
    void KeepSoundWithPicture();
    template <class F>
    void ForEachSource(F f);

    std::string _url;
    std::unique_ptr<VideoFile> _file;
    bool _playing = false;
    bool _playWhenPrepared = false;
    bool _preparing = false;
    bool _seekPending = false;
    bool _failed = false;  // a picture could not be decoded: nothing more is shown
    float _time = 0.0f;  // summed in float as the built-in clip always has
    std::vector<Track> _tracks;
    std::vector<std::shared_ptr<AudioClip>> _clips;  // by track, as given to the sources
    std::weak_ptr<RenderTexture> _shownTarget;
    int64_t _shownFrame = -1;
    int _nextListenerId = 0;
    std::vector<std::pair<int, EndReachedListener>> _endReached;
    std::vector<std::pair<int, EventListener>> _prepareCompleted;
    std::vector<std::pair<int, EventListener>> _seekCompleted;
    std::vector<std::pair<int, ErrorListener>> _errors;
};

}  // namespace engine
