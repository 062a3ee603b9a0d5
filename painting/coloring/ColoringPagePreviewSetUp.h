#pragma once
// The set-up data handed to ColoringPagePreview_Ctrl before it is shown: the page to preview.

#include "painting/art/ColoringPage.h"
#include "places/dialogs/DialogSetUpData.h"

class ColoringPagePreviewSetUp : public DialogSetUpData {
public:
    ColoringPage page;
};
