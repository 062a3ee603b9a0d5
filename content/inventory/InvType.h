/*
 * Numbers the kinds of item that InventoryKey combines with an id and gives each one the name that
 * its ToString prints.
 */
#pragma once
// The kinds of resolved inventory items.

#include "core/util/EnumUtils.h"

enum class InvType : int {
    Tool = 0,
    Stamp = 1,
    Sticker = 2,
    Pattern = 3,
    Brush = 4,
    Page = 5,
    Book = 6,
    Color = 7,
    LineArt = 8,
    Effect = 9,
    PetPart = 10,
    AccessoryUI = 11,
    PetTreat = 12,
    PetTreatFlavor = 13,
    PetActivity = 14,
    Instrument = 15,
    MoldModifier = 16,
    Mold = 17,
    ShapeObject = 18,
    Egg = 19,
    // Neither zero nor last: a zero-initialised InvType reads as Tool, and Tracing comes after
    // None.
    None = 20,
    Tracing = 21,
};
// Repeats the enum's members; keep both lists in step.
ENUM_NAMES(InvType, Tool, Stamp, Sticker, Pattern, Brush, Page, Book, Color, LineArt, Effect, PetPart, AccessoryUI,
           PetTreat, PetTreatFlavor, PetActivity, Instrument, MoldModifier, Mold, ShapeObject, Egg, None, Tracing)
