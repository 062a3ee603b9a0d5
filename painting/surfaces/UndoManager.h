#pragma once
// The undo and redo stacks of a painting stack, unbounded. Undo runs the top item's Undo and
// moves it to the redo stack; Redo the reverse; a new item clears the redo stack.

#include <memory>
#include <vector>

#include "painting/surfaces/UndoItem.h"

class UndoManager {
public:
    // Pushes the item, clears the redo stack and sends UndoItemAdded.
    void AddUndoItem(std::unique_ptr<UndoItem> item);
    bool UndoAvailable() const { return !_undoStack.empty(); }
    bool RedoAvailable() const { return !_redoStack.empty(); }
    void Undo();
    void Redo();
    void Clear();
    // The top of the undo stack, or none; dropping it runs neither Undo nor Redo.
    UndoItem* PeekLastUndo() const { return _undoStack.empty() ? nullptr : _undoStack.back().get(); }
    void CancelLastUndo();
    // The undo stack's item that many places below the top, or none.
    UndoItem* UndoItemFromTop(size_t depth) const {
        return depth < _undoStack.size() ? _undoStack[_undoStack.size() - 1 - depth].get() : nullptr;
    }

    size_t UndoCount() const { return _undoStack.size(); }
    size_t RedoCount() const { return _redoStack.size(); }

private:
    std::vector<std::unique_ptr<UndoItem>> _undoStack;
    std::vector<std::unique_ptr<UndoItem>> _redoStack;
};
