/*
 * Hands ownership of each item between two stacks whose backs are their tops; Undo and Redo move
 * one item a call and do nothing on an empty stack.
 */
#include "painting/surfaces/UndoManager.h"

#include "core/signals/Signal.h"

void UndoManager::AddUndoItem(std::unique_ptr<UndoItem> item) {
    if (!item) return;
    _undoStack.push_back(std::move(item));
    _redoStack.clear();
    Signal::Send<SignalType::UndoItemAdded>();
}

void UndoManager::Undo() {
    if (_undoStack.empty()) return;
    // The item is already off the stack while it runs, so UndoCount read from inside its Undo
    // excludes it.
    std::unique_ptr<UndoItem> item = std::move(_undoStack.back());
    _undoStack.pop_back();
    item->Undo();
    _redoStack.push_back(std::move(item));
}

void UndoManager::Redo() {
    if (_redoStack.empty()) return;
    std::unique_ptr<UndoItem> item = std::move(_redoStack.back());
    _redoStack.pop_back();
    item->Redo();
    _undoStack.push_back(std::move(item));
}

void UndoManager::Clear() {
    _undoStack.clear();
    _redoStack.clear();
}

void UndoManager::CancelLastUndo() {
    if (!_undoStack.empty()) _undoStack.pop_back();
}
