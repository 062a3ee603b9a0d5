#pragma once
// The title dialog. For now only the link back to the entry point that showed it, which the
// dialog calls once it has left (EntryPoint::RemoveSplash).

class EntryPoint;

class Landing_Ctrl {
public:
    EntryPoint* Entry = nullptr;
};
