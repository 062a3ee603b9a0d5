/*
 * Maps a signal kind to at most one maker; Add() fills the map and Find() reads it.
 */
#include "core/signals/SignalMakers.h"

#include <iostream>
#include <map>

namespace {
// Built on first use, so registrations from other files' static initializers work in whatever
// order they run.
std::map<SignalType, SignalMakers::Entry>& Makers() {
    static std::map<SignalType, SignalMakers::Entry> makers;
    return makers;
}
}  // namespace

bool SignalMakers::Add(SignalType kind, std::string usage, Maker maker) {
    if (!maker || !Makers().emplace(kind, Entry{std::move(usage), std::move(maker)}).second) {
        std::cerr << "SignalMakers: cannot add a maker for " << SignalTypeName(kind) << "\n";
        return false;
    }
    return true;
}

const SignalMakers::Entry* SignalMakers::Find(SignalType kind) {
    auto it = Makers().find(kind);
    return it == Makers().end() ? nullptr : &it->second;
}
