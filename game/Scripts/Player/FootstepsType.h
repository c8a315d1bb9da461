#pragma once
#include "engine/core/FieldCodec.h"

// The surface under the player, which picks the footstep sounds.
enum class FootstepsType { Concrete = 0, ShallowWater = 1, DeepWater = 2 };

SD_ENUM_NAMES(FootstepsType, {0, "Concrete"}, {1, "ShallowWater"}, {2, "DeepWater"})
