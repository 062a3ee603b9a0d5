#pragma once
// The kinds of stackable props; only items of one kind stack together.

enum class StackType : int { Small = 0, Med = 1, Large = 2, Snowman = 3, Sandcastle = 4 };
