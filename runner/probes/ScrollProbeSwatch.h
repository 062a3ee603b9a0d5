#pragma once
// The plain colour panel of the scroll probe: a square of the swatch's colour with a white frame
// while selected.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "painting/lists/InfiniteScrollModule.h"

class ScrollProbeSwatch : public InfiniteScrollModule {
public:
    engine::Ref<engine::Image> Fill;
    engine::Ref<engine::GameObject> Highlight;

    void Initialize() override;
    void SetData(const Item& item) override;
    bool Select(std::string& failure) override;
    void Unselect() override;
    void MarkSelected() override;
};
