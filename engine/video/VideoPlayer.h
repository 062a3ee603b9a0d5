#pragma once
// A video player that plays a clip of a set length and reports when it reaches its end; no
// picture is decoded. With PlayOnAwake set it starts playing whenever it becomes enabled and
// active (its object shown). Playback advances with scaled game time in Update.

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class VideoPlayer : public Component {
public:
    using EndReachedListener = std::function<void(VideoPlayer* source)>;

    float ClipLength = 0.0f;  // seconds
    bool PlayOnAwake = true;

    void Play();
    void Pause();
    // Stops and rewinds; the end-reached event is not raised.
    void Stop();

    bool isPlaying() const { return _playing; }
    // Playback position in seconds.
    float time() const { return _time; }

    // Called, in the order added, when playback reaches the end of the clip. Returns an id for
    // RemoveEndReachedListener. A listener added or removed during the event takes part from the
    // next one.
    int AddEndReachedListener(EndReachedListener listener);
    bool RemoveEndReachedListener(int id);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool _playing = false;
    float _time = 0.0f;
    int _nextListenerId = 0;
    std::vector<std::pair<int, EndReachedListener>> _endReached;
};

}  // namespace engine
