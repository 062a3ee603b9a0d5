#include "painting/lists/MarkerDoodleEffect.h"
