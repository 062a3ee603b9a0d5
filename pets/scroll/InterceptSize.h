#pragma once
// Size classes of movables and drop targets; a drop target takes the movables of its class.

enum class InterceptSize { None = 0, Small = 1, Med = 2, Large = 3, Custom = 4 };
