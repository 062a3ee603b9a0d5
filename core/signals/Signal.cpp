/*
 * Keeps the bus's table, from signal kind to listener list, as a service of the running engine,
 * and does the work that needs no argument types. The templates in Signal.h reach the table
 * through EventTable() and end a removal or a delivered send with DropIfEmpty(), so emptied kinds
 * leave it. Clearing both unlinks a list and empties it, because a send under way holds its own
 * reference.
 */
#include "core/signals/Signal.h"

#include "engine/console/OptionTable.h"
#include "engine/core/Services.h"

struct Signal::EventTableService : engine::Service {
    Table mEventTable;
    bool logging = false;
};

void Signal::SetLogging(bool on) { engine::Services::Get<EventTableService>().logging = on; }

bool Signal::Logging() { return engine::Services::Get<EventTableService>().logging; }

namespace {

const bool kLogSignals = engine::OptionTable::Add({"--log-signals", "", "log every signal sent, with its arguments",
                                                   nullptr,
                                                   [](const std::string&) {
                                                       Signal::SetLogging(true);
                                                       return std::string();
                                                   },
                                                   false, engine::HelpGroup::Look});

}  // namespace

Signal::Table& Signal::EventTable() { return engine::Services::Get<EventTableService>().mEventTable; }

void Signal::DropIfEmpty(SignalType kind, const KindList& list) {
    Table& table = EventTable();
    auto it = table.find(kind);
    // During a send a listener can clear the kind and add a new listener; the table then holds
    // list B while the send ends with the emptied list A. Comparing addresses leaves B in place.
    if (it != table.end() && it->second.get() == &list && list.Empty()) table.erase(it);
}

void Signal::LogMissingEntry(SignalType kind) {
    engine::Log::Info("Cannot Remove Listener. Event Table does not contain the event name: " +
                      SignalTypeName(kind));
}

void Signal::LogDuplicate(SignalType kind, std::string_view methodName) {
    std::string text = "Error - You are trying to register the same signal Listener twice: ";
    text += SignalTypeName(kind);
    text += "-";
    text += methodName;
    engine::Log::Warning(text);
}

void Signal::LogWrongAddType(std::string_view newType, std::string_view storedType) {
    std::string text = "Error - Attempting to add listener of type: ";
    text += newType;
    text += ", shoudl be type: ";
    text += storedType;
    engine::Log::Warning(text);
}

// Looks at the shape alone: the listener must not be empty, but it is not searched for in the
// list.
bool Signal::HasListenerType(SignalType kind, const Callback<>& listener) {
    Table& table = EventTable();
    auto it = table.find(kind);
    if (it == table.end()) {
        LogMissingEntry(kind);
        return false;
    }
    if (!listener) {
        engine::Log::Warning("warning - Listener is Null");
        return false;
    }
    if (it->second->Shape() != ShapeOf<>()) {
        engine::Log::Warning("Warning - Type signature does not match the requested type");
        return false;
    }
    return true;
}

void Signal::ClearAllListenersForSignal(SignalType kind) {
    Table& table = EventTable();
    auto it = table.find(kind);
    if (it == table.end()) return;
    // A send under way skips the cleared listeners too.
    std::shared_ptr<KindList> list = std::move(it->second);
    // The moved-out pointer keeps the list alive past the erase, so it can still be cleared.
    table.erase(it);
    list->Clear();
}

void Signal::ClearAll() {
    Table cleared;
    // The swap empties the live table in one step, and the loop walks a local map that other code
    // cannot edit.
    cleared.swap(EventTable());
    for (auto& [kind, list] : cleared) list->Clear();
}

std::string Signal::RegisteredListeners() {
    std::string out = "-------------- SIGNAL LISTENERS -------------\n\n";
    for (const auto& [kind, list] : EventTable()) {
        out += "    ";
        out += SignalTypeName(kind);
        out += " - ";
        out += list->TypeName();
        out += "\n";
        list->Describe(out);
    }
    return out;
}
