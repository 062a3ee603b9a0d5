#pragma once
// A line-art page of a book, by the id "<book>_<page>".

#include <memory>
#include <string>

#include "content/tables/BaseData.h"
#include "engine/render/Sprite.h"

class LineArtItem : public BaseData {
public:
    std::shared_ptr<engine::Sprite> Asset;
    std::string Name;

    LineArtItem(const std::string& book, const std::string& page) : BaseData(book + "_" + page) {}
};
