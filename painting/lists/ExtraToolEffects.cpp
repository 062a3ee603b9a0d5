#include "painting/lists/ExtraToolEffects.h"
