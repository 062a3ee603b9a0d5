#pragma once
// The objects whose watched transforms (Transform::WatchChanges) may have changed, for caches that
// follow many transforms and want to bring only the changed ones up to date (the physics world).
//
// A reader opened with Open() starts at the present. Read() appends the instance ids of the
// objects whose watched transform's world pose or layer may have changed since that reader's
// last read, in order of change; an id can repeat, and can be that of an object destroyed since
// (or, after an engine was replaced, of an object of the old engine), so a reader looks ids up
// in its own records and skips those it does not know. A transform that changes again while its
// pose has not been read since its last change is not noted again: a reader that reads the pose
// of each transform it is told about misses no change. Read() returns false when the reader fell
// so far behind that changes were dropped: it must then treat every transform as changed.
//
// Not thread-safe, like the rest of the scene.

#include <cstdint>
#include <vector>

namespace engine {

class TransformWatchLog {
public:
    static int Open();
    static bool Read(int reader, std::vector<int>& objectIds);
    static void Close(int reader);
    // From Transform: a watched transform of the object `objectId` became dirty.
    static void Note(int objectId) {
        if (s_open > 0) Append(objectId);
    }

private:
    static void Append(int objectId);
    static int s_open;
};

}  // namespace engine
