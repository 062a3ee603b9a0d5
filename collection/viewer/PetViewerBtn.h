#pragma once
// A pet button of the pet viewer's list: an active, an inactive and a disabled background, the
// pet's label, and its validity. SetUp asks the content catalogue whether the pet's asset key is
// known; until it answers, and for an unknown key, the button is invalid and ignores presses.

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "places/dialogs/DialogModule.h"

class PetViewerBtn : public DialogModule {
public:
    using PressHandler = std::function<void(const std::string& id)>;

    engine::Ref<engine::Image> ActiveBg;
    engine::Ref<engine::Image> InactiveBg;
    engine::Ref<engine::Image> DisabledBg;
    engine::Ref<engine::Text> Label;

    void SetUp(const std::string& id, const std::string& label, bool active, PressHandler onPress,
               const std::string& contentKey);
    void SetActive(bool active);
    // Bound to the button's press: an invalid button does nothing; otherwise logs and calls back.
    void Select();

    const std::string& Id() const { return _id; }
    bool IsValid() const { return _valid; }
    bool IsActive() const { return _active; }

private:
    void ApplyValidity(bool valid);

    std::string _id;
    PressHandler _onPress;
    int _check = 0;
    bool _valid = false;
    bool _active = false;
};
