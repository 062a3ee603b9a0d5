#include "care/checkup/CheckupLocation.h"

#include "places/framework/LocationSceneTable.h"

namespace {
const bool kRegistered = LocationSceneTable::Add<Checkup::CheckupLocation>({.Scene = "PetCheckup",
                                                                 .NavigationStyle = NavigationButtonType::Cancel,
                                                                 .MusicId = MusicId::Music_Lab,
                                                                 .Background = engine::Color(0.85f, 0.95f, 0.98f, 1.0f)});
}  // namespace
