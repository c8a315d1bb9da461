#pragma once
#include "engine/core/FieldCodec.h"

// One end door per colour; a door button carries its colour.
enum class Button_Color { Red = 0, Yellow = 1, Green = 2, Blue = 3, Purple = 4, White = 5 };

SD_ENUM_NAMES(Button_Color, {0, "Red"}, {1, "Yellow"}, {2, "Green"}, {3, "Blue"}, {4, "Purple"}, {5, "White"})
