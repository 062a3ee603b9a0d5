#include "painting/art/ArtOrganizer.h"

#include "engine/platform/Files.h"

namespace {

// The art files (drawings' saves and thumbnails, user-made pages), for the clean-up of killed
// writes.
const bool kWritten = [] {
    for (const char* file : {"ColoringSaves/*.gz", "ColoringSaves/*.jpg", "ColoringSaves/FreeDraw/*.gz",
                             "ColoringSaves/FreeDraw/*.jpg", "TracingPages/*.jpg", "UserCreatedPages/*.jpg"})
        engine::Files::AddWrittenFile(file);
    return true;
}();

}  // namespace

engine::Routine ArtOrganizer::Initialize() {
    co_await engine::NextFrame();
}
