#include "collection/shelf/PetInventoryLocation.h"

#include "places/framework/LocationSceneTable.h"

namespace {
const bool kRegistered = LocationSceneTable::Add<PetInventoryLocation>(
    {.Scene = "PetInventory", .MusicId = MusicId::Music_General, .Background = engine::Color(0.55f, 0.4f, 0.85f, 1.0f)});
}  // namespace
