#pragma once
// The keys that key listeners receive: digits, then letters.

#include "core/util/EnumUtils.h"

enum class Keystroke : int {
    One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Zero,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
ENUM_NAMES(Keystroke, One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Zero, A, B, C, D, E, F, G, H, I, J,
           K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z)
