#pragma once
// A colouring stroke in the history: its undo shows the picture as it stood before the stroke,
// its redo brings the stroke back. It acts on the colouring surface of the active stack at the
// time it runs, and does nothing when there is none.

#include "painting/surfaces/UndoItem.h"

class UndoStroke : public UndoItem {
public:
    explicit UndoStroke(int strokeIndex) : _strokeIndex(strokeIndex) {}

    int StrokeIndex() const { return _strokeIndex; }

    void Undo() override;
    void Redo() override;

private:
    int _strokeIndex = -1;
};
