#pragma once
// What the ad network's consent interface knows about the user's consent.
#include "engine/core/FieldCodec.h"

namespace sd {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

}  // namespace sd

// The same names serve the command line, the trace and the docs.
SD_ENUM_NAMES(sd::ConsentStatus, {0, "unknown"}, {1, "not-required"}, {2, "required"}, {3, "obtained"})
