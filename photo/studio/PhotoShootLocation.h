#pragma once
// The photo studio ("PetPhotoShoot"): no bars; it owns painting surfaces; its parent is the
// gallery. It reads whether it was opened for the daily photo ("DailyPhoto") and, as it enters,
// tells the gallery that no photo has been saved yet ("PhotoSuccess" and "InspirationAward"
// false). For now a stand-in.

#include "engine/core/Ref.h"
#include "painting/surfaces/SurfaceManager.h"
#include "places/framework/ISurfaceManagerReference.h"
#include "places/framework/LocationStandIn.h"

class PhotoShootLocation : public LocationStandIn, public ISurfaceManagerReference {
public:
    engine::Ref<::SurfaceManager> Surfaces;  // scene data

    bool ShowBars() const override { return false; }
    std::string Parent() const override { return "PetGallery"; }
    engine::Ref<::SurfaceManager> SurfaceManager() const override { return Surfaces; }

    bool DailyPhoto() const { return _dailyPhoto; }

protected:
    engine::Routine Prepare() override {
        ReadDestination("DailyPhoto", _dailyPhoto);
        co_return;
    }
    void OnEnter() override;

private:
    bool _dailyPhoto = false;
};
