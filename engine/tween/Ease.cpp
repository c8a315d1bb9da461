/*
 * Maps a tween's clamped progress onto the chosen curve; a value outside the enum throws.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace sd {

float EaseValue(Ease ease, float t) {
  t = Clamp01(t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      // 0.25 gives 0.125 and 0.75 gives 0.875; both halves meet at 0.5.
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InOutSine:
      return 0.5f * (1 - std::cos(3.14159265358979323846f * t));
  }
  throw ArgumentOutOfRangeError("ease", static_cast<long long>(ease));
}

}  // namespace sd
