#pragma once
// The screen for making a page of one's own from line-art stickers: a top bar and a bottom bar
// with save, undo and redo buttons and a button that opens the line-art picker. The bars start
// 250 out of view and slide in on entry (0.5 s). Undo and redo start hidden; a placed sticker
// shows undo and takes redo away; each button goes away (tag "deactivate") once the painting
// stack has nothing left for it. The save button only logs. No place shows this screen yet.

#include <map>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "places/dialogs/DialogController.h"
#include "places/widgets/BtnUtil.h"

class LumoTweenSet;
class Sticker;

class CreateAPageHUD_Ctrl : public DialogController {
public:
    static constexpr float kBarTravel = 250.0f;

    // Scene data.
    engine::Ref<engine::RectTransform> BotContainer;
    engine::Ref<engine::RectTransform> TopContainer;
    engine::Ref<BtnUtil> SaveButton;
    engine::Ref<BtnUtil> RedoBtn;
    engine::Ref<BtnUtil> UndoBtn;

    ~CreateAPageHUD_Ctrl() override;

    engine::Routine Initialize() override;
    void Terminate() override;
    void Enter() override;
    void Exit() override;

    // Button handlers.
    void HandleUndo(BtnUtil* button);
    void HandleRedo(BtnUtil* button);
    void SelectLineArt();
    void Save();
    // The PlacedSticker handler.
    void HandlePlacedSticker(Sticker* sticker);

    bool LineArtDialogOpened() const { return _lineArtDialogOpened; }

private:
    // Shrinks the button away, then hides it.
    void DeactivateButton(BtnUtil* button);
    // Shows the button at full size, stopping a shrink still running on it.
    void ShowButton(BtnUtil* button);
    bool ButtonsSet() const { return RedoBtn && UndoBtn; }
    void RemoveSignalListeners();

    bool _lineArtDialogOpened = false;
    bool _listening = false;
    std::map<engine::Ref<BtnUtil>, std::shared_ptr<LumoTweenSet>> _deactivations;
};
