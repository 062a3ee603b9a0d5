#pragma once
// The click event of a BtnUtil: its handlers receive the button that was clicked.

#include "engine/ui/UIEvent.h"

class BtnUtil;

class BtnClickEvent : public engine::UIEvent<BtnUtil*> {};
