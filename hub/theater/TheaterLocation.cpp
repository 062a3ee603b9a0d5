/*
 * Registers the theater statically; Prepare turns destination fields into the tag set and the
 * return location.
 */
#include "hub/theater/TheaterLocation.h"

#include "places/framework/LocationSceneTable.h"

namespace {
const bool kRegistered = LocationSceneTable::Add<TheaterLocation>({.Scene = "Theater",
                                                                   .MusicId = MusicId::Music_GameChill,
                                                                   .MusicFadeOnExit = true,
                                                                   .Background = engine::Color(0.25f, 0.1f, 0.3f, 1.0f)});
}  // namespace

engine::Routine TheaterLocation::Prepare() {
    std::string tags;
    ReadDestination("VideoTags", tags);
    // Keeps tags of an earlier Prepare out of this one.
    _videoTags.clear();
    std::string tag;
    // The added comma closes the last tag too: "a,,b" is read as "a,,b," and gives a and b, the
    // empty piece being skipped.
    for (const char c : tags + ",") {
        if (c != ',') {
            tag += c;
        } else if (!tag.empty()) {
            _videoTags.insert(tag);
            tag.clear();
        }
    }
    ReadDestination("ReturnLocation", _returnLocation);
    co_return;
}
