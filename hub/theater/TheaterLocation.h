#pragma once
// The theater ("Theater"), whose videos may be limited to the tags of the destination field
// "VideoTags" (comma-separated; no place writes it); its parent is the lobby. For now a stand-in.

#include <set>
#include <string>

#include "places/framework/LocationStandIn.h"

class TheaterLocation : public LocationStandIn {
public:
    std::string Parent() const override { return "Lobby"; }

    const std::set<std::string>& VideoTags() const { return _videoTags; }
    const std::string& ReturnLocation() const { return _returnLocation; }

protected:
    engine::Routine Prepare() override;
    void OnExit() override { BackOverride = nullptr; }

private:
    std::set<std::string> _videoTags;
    std::string _returnLocation;
};
