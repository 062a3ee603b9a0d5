#pragma once
// Scene data of a seasonal controller: an object template switched on while its season is
// active.

#include <string>

#include "engine/assets/ContentCatalog.h"

struct SeasonalContentData {
    std::string Season;
    engine::ContentCatalog::TemplateBuilder Content;
};
