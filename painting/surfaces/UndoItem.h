#pragma once
// One step of a painting stack's history.

class UndoItem {
public:
    virtual ~UndoItem() = default;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
};
