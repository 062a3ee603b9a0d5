#pragma once
// A video player that plays a clip of a set length and reports when it reaches its end; no
// picture is decoded. With PlayOnAwake set it starts playing whenever it becomes enabled and
// active (its object shown). Playback advances with scaled game time in Update.
//
// A clip without a Url is built in and counts as prepared. A clip with a Url (a file path) is
// prepared by Prepare (or by Play): in the next Update the file is checked; a missing file
// raises the error event, an existing one the prepare-completed event. Seeking by frame raises
// the seek-completed event in the next Update. Frames are counted at FrameRate over ClipLength.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class VideoPlayer : public Component {
public:
    using EndReachedListener = std::function<void(VideoPlayer* source)>;
    using EventListener = std::function<void(VideoPlayer* source)>;
    using ErrorListener = std::function<void(VideoPlayer* source, const std::string& message)>;

    float ClipLength = 0.0f;  // seconds
    float FrameRate = 30.0f;  // frames per second of the clip
    bool PlayOnAwake = true;

    // The file to play; setting it stops playback and drops the prepared state.
    const std::string& Url() const { return _url; }
    void SetUrl(const std::string& path);

    // Starts preparing the clip; the result is reported in the next Update.
    void Prepare();
    bool isPrepared() const { return _url.empty() || _prepared; }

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
    // The current frame, 0 while not prepared.
    int64_t frame() const;
    // Seeks to the frame (clamped to the clip); ignored while not prepared.
    void SetFrame(int64_t frame);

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
    void Raise(const std::vector<std::pair<int, EventListener>>& listeners);

    std::string _url;
    bool _playing = false;
    bool _playWhenPrepared = false;
    bool _preparing = false;
    bool _prepared = false;
    bool _seekPending = false;
    float _time = 0.0f;
    int _nextListenerId = 0;
    std::vector<std::pair<int, EndReachedListener>> _endReached;
    std::vector<std::pair<int, EventListener>> _prepareCompleted;
    std::vector<std::pair<int, EventListener>> _seekCompleted;
    std::vector<std::pair<int, ErrorListener>> _errors;
};

}  // namespace engine
