#pragma once
#include "engine/core/FieldCodec.h"

// The localization's current language is set to the value's name.
enum class Languages { English = 0, Portuguese = 1, Hindi = 2, Indonesian = 3, French = 4, German = 5 };

SD_ENUM_NAMES(Languages, {0, "English"}, {1, "Portuguese"}, {2, "Hindi"}, {3, "Indonesian"}, {4, "French"},
              {5, "German"})
