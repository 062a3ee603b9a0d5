#include "painting/art/ArtOrganizer.h"

engine::Routine ArtOrganizer::Initialize() {
    co_await engine::NextFrame();
}
