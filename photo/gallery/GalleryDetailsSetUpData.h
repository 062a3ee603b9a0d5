#pragma once
// The set-up data handed to GalleryDetails_Ctrl before it is shown.

#include "places/dialogs/DialogSetUpData.h"

class GalleryDetailsSetUpData : public DialogSetUpData {};
