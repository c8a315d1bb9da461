#pragma once
// Easing curves: how a tween's progress (0 at its start, 1 at its end) bends over its time.
#include "engine/core/FieldCodec.h"

namespace sd {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine };

// The eased progress at `t`, clamped to 0..1; every curve gives 0 at 0 and 1 at 1.
float EaseValue(Ease ease, float t);

}  // namespace sd

SD_ENUM_NAMES(sd::Ease, {0, "Linear"}, {1, "InQuad"}, {2, "OutQuad"}, {3, "InOutQuad"}, {4, "InOutSine"})
