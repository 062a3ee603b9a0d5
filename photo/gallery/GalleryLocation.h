#pragma once
// The photo gallery ("PetGallery"); its parent is the lobby. It reads whether the photo studio
// saved a photo ("PhotoSuccess") and whether that photo answered the daily inspiration
// ("InspirationAward"). For now a stand-in.

#include <string>

#include "places/framework/LocationStandIn.h"

class GalleryLocation : public LocationStandIn {
public:
    std::string Parent() const override { return "Lobby"; }
    void Terminate() override {}

    bool PhotoSuccess() const { return _photoSuccess; }
    bool InspirationAward() const { return _inspirationAward; }

protected:
    engine::Routine Prepare() override {
        ReadDestination("PhotoSuccess", _photoSuccess);
        ReadDestination("InspirationAward", _inspirationAward);
        co_return;
    }

private:
    bool _photoSuccess = false;
    bool _inspirationAward = false;
};
