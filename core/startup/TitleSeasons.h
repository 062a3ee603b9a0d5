#pragma once
// The title screen's seasonal decorations: one template per season of the shipped calendar,
// each making a full-screen UI layer named by the season id, and a chime played once for the
// active seasons when a place has been entered.

class SeasonalContentController;

// Fills the holder's Content and SoundClips. The holder's object must be a full-screen
// RectTransform under a canvas.
void AddTitleSeasons(SeasonalContentController& holder);
