#pragma once
// A probe screen of the scroll lists, shown by the runner (`show "ScrollProbe_Ctrl"
// "ModalCanvas"`); no place shows it. "ProbeList" crosses the screen's middle: 11 slots 100
// apart over the shipped colours, on an arc, items lifted upward leave it, a tapped item slides
// to the centre. "ProbeFewList" below it holds 5 colours on 5 slots and does not scroll. The
// button "ProbeJump" jumps "ProbeList" to the item 20 places on. "ProbeGroupList" above it
// shows the shipped stickers in their groups on "Sticker_Swatch" panels, 40 apart at each group.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "painting/lists/InfiniteGroupScroll.h"
#include "painting/lists/InfiniteScroll.h"
#include "places/dialogs/DialogController.h"

class ScrollProbe_Ctrl : public DialogController {
public:
    engine::Ref<InfiniteScroll> List;
    engine::Ref<InfiniteScroll> FewList;
    engine::Ref<InfiniteGroupScroll> GroupList;

    engine::Routine Initialize() override;
    void Terminate() override {}
    void Enter() override { Entered(); }
    void Exit() override { Exited(); }

    // Jumps the main list to the item 20 places after its centre item.
    void JumpOn();
};
