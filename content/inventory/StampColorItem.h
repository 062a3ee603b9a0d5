/*
 * Gives a colour an id; it derives from BaseData, whereas StampItem derives from
 * BaseInventoryData.
 */
#pragma once
// A stamp colour.

#include <string>
#include <utility>

#include "content/tables/BaseData.h"
#include "engine/math/Color.h"

class StampColorItem : public BaseData {
public:
    engine::Color StampColor;

    StampColorItem(std::string id, const engine::Color& color) : BaseData(std::move(id)), StampColor(color) {}
};
