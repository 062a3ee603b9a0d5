#pragma once
// The view through the grooming window: one of its theme views shows. Change, three times in
// four, plays the truck sound and slides the next view in from the side while the shown one
// slides out and fades (sets tagged "background_change"), ending when the new view is in place;
// otherwise it ends at once.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace Grooming {

class GroomingWindowBackground : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> _views;
    engine::Vector3 _slide{12.0f, 0.0f, 0.0f};
    float _changeTime = 1.0f;

    engine::Routine Change();
    int Current() const { return _current; }
    // Shows only the view at that index.
    void Show(int index);

protected:
    void Start() override;

private:
    int _current = 0;
};

}  // namespace Grooming
