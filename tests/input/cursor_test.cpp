#include <gtest/gtest.h>


#include "engine/input/Cursor.h"
#include "tests/input/InputTestEngine.h"

namespace sd {
namespace {

TEST(Cursor, StartsFreeAndShownAndKeepsWhatCodeSets) {
  test::InputTestEngine t;
  EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
  EXPECT_TRUE(Cursor::visible());
  Cursor::SetLockState(CursorLockMode::Locked);
  Cursor::SetVisible(false);
  t.Frame();
  EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);
  EXPECT_FALSE(Cursor::visible());
  EXPECT_EQ(t.input.cursor(), (CursorState{CursorLockMode::Locked, false}));
}

TEST(Cursor, EachChangeIsTracedOnce) {
  test::InputTestEngine t;
  Cursor::SetLockState(CursorLockMode::Confined);
  Cursor::SetLockState(CursorLockMode::Confined);
  Cursor::SetVisible(true);  // already shown
  Cursor::SetVisible(false);
  const std::string lines = t.run.TraceText();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2) << lines;
  EXPECT_NE(lines.find("\"event\":\"cursor\",\"lock\":\"Confined\",\"visible\":true"), std::string::npos) << lines;
  EXPECT_NE(lines.find("\"lock\":\"Confined\",\"visible\":false"), std::string::npos) << lines;
}

}  // namespace
}  // namespace sd
