#pragma once
// The set-up data handed to ColoringPagePreview_Ctrl before it is shown.

#include "places/dialogs/DialogSetUpData.h"

class ColoringPagePreviewSetUp : public DialogSetUpData {};
