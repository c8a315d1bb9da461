#pragma once
#include "engine/core/FieldCodec.h"

// A reverb zone's snapshot; leaving the zone switches to the other one.
enum class ReverbType { High = 0, Low = 1 };

SD_ENUM_NAMES(ReverbType, {0, "High"}, {1, "Low"})
