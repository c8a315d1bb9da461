/*
 * Passes whenever the engine's main header compiles and the test links.
 */
#include <gtest/gtest.h>
#include "engine/core/Engine.h"
TEST(Placeholder, Builds) { SUCCEED(); }
