#pragma once
// Scene data of a seasonal controller: an object of the scene swapped for a template's copy
// while the season is active.

#include <string>

#include "engine/assets/ContentCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

struct SeasonalReplacementData {
    std::string Season;
    engine::Ref<engine::GameObject> ToReplace;
    engine::ContentCatalog::TemplateBuilder Content;
};
