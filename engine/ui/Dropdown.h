#pragma once
// Dropdown: a Selectable showing the chosen option's text in its caption. A press opens the list:
// one item per option (a button with the option's text, on top of the canvas, below the
// drop-down, as wide as it and each as tall), over a blocker that covers the rest of the canvas.
// A press on an item chooses it and closes the list; a press on the blocker closes it unchanged.
// The value is kept within the options (0 without any); every change by the list or SetValue
// raises onValueChanged with the new index (SetValueWithoutNotify raises nothing).

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class GameObject;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    using DropdownEvent = UIEvent<int>;

    const std::vector<std::string>& options() const { return _options; }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& options);

    int value() const { return _value; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    DropdownEvent& onValueChanged() { return _onValueChanged; }

    Text* captionText() const { return _caption.Get(); }
    void SetCaptionText(Text* caption);
    // Shows the chosen option's text in the caption ("" without options).
    void RefreshShownValue();

    bool IsExpanded() const { return static_cast<bool>(_list); }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Set(int value, bool notify);
    void Choose(int index);

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Text> _caption;
    Ref<GameObject> _list;
    Ref<GameObject> _blocker;
    DropdownEvent _onValueChanged;
};

}  // namespace engine
