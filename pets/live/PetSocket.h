#pragma once
// The bone sockets of a pet's skeleton that effects, bubbles and parts attach to.

#include <cstdint>

#include "core/util/EnumUtils.h"

enum class PetSocket : int32_t {
    NONE = 0,
    PELVIS = 1,
    CHEST = 2,
    NECK = 3,
    HEAD = 4,
    JAW = 5,
    ROOT = 6,
    SPINE = 7,
    BACKKNEE_L = 8,
    BACKKNEE_R = 9,
    FRONTKNEE_L = 10,
    FRONTKNEE_R = 11,
    KNEE_L = 12,
    KNEE_R = 13,
    BACKTOES_L = 14,
    BACKTOES_R = 15,
    FRONTANKLE_L = 16,
    FRONTANKLE_R = 17,
};
ENUM_NAMES(PetSocket, NONE, PELVIS, CHEST, NECK, HEAD, JAW, ROOT, SPINE, BACKKNEE_L, BACKKNEE_R, FRONTKNEE_L,
           FRONTKNEE_R, KNEE_L, KNEE_R, BACKTOES_L, BACKTOES_R, FRONTANKLE_L, FRONTANKLE_R)
