#pragma once

namespace sd {

// As engines' maximum substeps: however long or fast a frame, it runs at most this many physics
// steps, and the scaled time beyond them is dropped rather than owed to the next frames.
inline constexpr int kMostFixedStepsPerFrame = 100;

}  // namespace sd
