#pragma once
// The pet viewer ("PetsViewer"), a test place. It has no way back: asking its parent logs an
// error and answers "Root". For now a stand-in.

#include <string>

#include "places/framework/LocationStandIn.h"

class PetsViewerLocation : public LocationStandIn {
public:
    std::string Parent() const override;
    void Terminate() override {}
};
