#pragma once
// The parents' gate: a pad of ten digit keys and a delete key, and six date cells (month, day,
// two-digit year) that let through only a person at least MinAge years old. Shown on
// "FixedHeightCanvas"; the caller hands its receiver to SetCallback in the show's
// initialisation callback and hears true once after a passed check (the gate then stays, inert,
// until the caller removes it) or false when the gate is closed with its close button (it removes
// itself). A failed check answers nothing: the cells blink in the incorrect colour and clear.
//
// The month is checked at the second digit, the day at the fourth, the whole date at the sixth.
// The two-digit year takes the century that puts it at or before the culture calendar's last
// two-digit year: 2029, or the current year when that is later.
//
// A pass stores the local date and time as the stored setting "AgeGate".

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/tween/LumoTweenSet.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "places/dialogs/DialogController.h"

class AgeGateNumButton_Module;
class AgeGateNum_Module;

class AgeGate_Ctrl : public DialogController {
public:
    static constexpr const char* kCanvas = "FixedHeightCanvas";
    static constexpr const char* kPassedKey = "AgeGate";
    static constexpr const char* kAnimationTag = "AnimateEntries";
    static constexpr float kBlendTime = 0.5f;
    // The Gregorian calendar's last two-digit year in the device culture.
    static constexpr int kTwoDigitYearMax = 2029;

    int MinAge = 16;
    float PassTime = 300.0f;  // not consulted
    // Fill colour of each digit key, indexed by the digit.
    std::vector<engine::Color> Colors;
    engine::Ref<engine::RectTransform> Grid;
    engine::Ref<engine::RectTransform> Entries;
    engine::Ref<engine::Text> DateText;  // not used
    engine::Color IncorrectColor = engine::Color::Red();
    engine::Color CorrectColor = engine::Color::Green();
    engine::Ref<engine::CanvasGroup> DialogGrp;
    std::shared_ptr<engine::AudioClip> ButtonSound;
    std::shared_ptr<engine::AudioClip> IncorrectSound;
    engine::Ref<engine::RectTransform> DeleteButton;
    std::vector<engine::Ref<engine::RectTransform>> DateSpacers;
    engine::Ref<engine::Text> ForParentsText;
    engine::Ref<engine::Text> InsertText;
    engine::Ref<engine::Text> MonthText;
    engine::Ref<engine::Text> DayText;
    engine::Ref<engine::Text> YearText;

    // Finds the audio source, translates the labels, builds the pad and the cells, selects the
    // first cell; it ends in its first step.
    engine::Routine Initialize() override;
    void Terminate() override { Unload(); }
    void Enter() override { Entered(); }
    void Exit() override { Exited(); }

    // Keeps the answer receiver and shows the panel.
    void SetCallback(std::function<void(bool)> callback);
    void OnPressNum(int digit);
    void DeleteLastEntry();
    // Answers false (when a receiver is set) and closes the gate.
    void OnPressCloseButton();
    // Hides the panel and removes the gate.
    void Close();
    bool CheckForLastPassedTime() const { return false; }

    const std::vector<int>& EnteredNums() const { return _enteredNums; }
    bool Animating() const { return _animating; }
    int KeyCount() const { return static_cast<int>(_buttons.size()); }
    int CellCount() const { return static_cast<int>(_entries.size()); }
    // The cell at that index, or nullptr.
    AgeGateNum_Module* Cell(int index) const;

    // The four-digit year of two year digits (0 to 99) in the given current year.
    static int ToFourDigitYear(int twoDigitYear, int currentYear);

    // The gate's template: the panel, its texts, the empty grid and row of cells with the two
    // spacers, the delete and close keys, the colours and the clips.
    static void BuildContent(AgeGate_Ctrl& gate);
    // The key and cell templates.
    static std::vector<ModuleTemplate> ModuleTemplates();

protected:
    // 1 here; AgeGateSkB_Ctrl plays its sounds at half volume.
    virtual float SoundVolume() const { return 1.0f; }
    // DialogManager::Remove of this gate's class.
    virtual void RemoveGate();
    void OnDestroy() override;

private:
    void Load();
    void ArrangePad();
    void SelectEntry(int index);
    void RefreshEntries();
    void CheckDate();
    void CheckFullDate();
    void AnimateResult(bool pass);
    void ResultEnded(bool pass);
    void ClearEntries();
    void PlayClip(const std::shared_ptr<engine::AudioClip>& clip);
    void KillAnimations();
    void Unload();

    std::vector<engine::Ref<AgeGateNumButton_Module>> _buttons;
    std::vector<int> _buttonListeners;  // OnClick listener ids, by key
    std::vector<engine::Ref<AgeGateNum_Module>> _entries;
    int _numCount = 10;
    int _dateNumCount = 6;
    std::vector<int> _enteredNums;
    engine::Ref<engine::AudioSource> _audioSource;
    std::function<void(bool)> _callback;
    std::vector<std::shared_ptr<LumoTweenSet>> _animations;
    bool _animating = false;
};
