// Labels: Devanagari shaped in its script, textures rendered again only when a label
// changes, and a missing font file reported without drawing the labels.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "engine/backend/desktop/UiRenderer.h"
#include "engine/localization/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

// Compares the red channel alone and counts a pixel only when it differs by more than 80, so faint
// differences are ignored. Pixels are matched by buffer index and the loop ends with the shorter
// buffer, so the count is meaningful only for pictures of the same size.
int DifferentPixels(const sd::ImageData& a, const sd::ImageData& b) {
  int different = 0;
  for (size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4)
    different += std::abs(a.rgba[i] - b.rgba[i]) > 80;
  return different;
}

// Judges each four-byte pixel by its red byte alone: 127 counts as dark, 128 does not.
int DarkPixels(const sd::ImageData& image) {
  int dark = 0;
  for (size_t i = 0; i < image.rgba.size(); i += 4) dark += image.rgba[i] < 128;
  return dark;
}

TEST(DesktopText, HindiIsShapedInItsOwnFontAndScript) {
  // The inner lambda copies `shaping`, because it is called after the outer call has returned.
  auto hindi = [](bool shaping) {
    return [shaping](sd::DesktopRunner& runner) {
      ASSERT_TRUE(sd::Localization::SetCurrentLanguage("Hindi"));
      runner.ui().text().SetScriptShaping(shaping);
    };
  };
  const sd::ImageData shaped = Picture(Settings("HindiLabel", 2), hindi(true));
  const sd::ImageData unshaped = Picture(Settings("HindiLabel", 2), hindi(false));
  const sd::ImageData latinFont = Picture(Settings("HindiLabel", 2));  // English: boxes for the missing glyphs
  EXPECT_GT(DarkPixels(shaped), 300) << "the label is drawn";
  EXPECT_GT(DarkPixels(unshaped), 300);
  EXPECT_GT(DifferentPixels(shaped, unshaped), 100) << "conjuncts and vowel signs change the picture";
  EXPECT_GT(DifferentPixels(shaped, latinFont), 100) << "Hindi has a font of its own";
}

TEST(DesktopText, ALabelIsRenderedAgainOnlyWhenItChanges) {
  sd::DesktopRunner runner(Settings("Hud", 1000));
  runner.Start();
  sd::Text& score = *runner.engine().Find("HUD/Score")->GetComponent<sd::Text>();
  struct Case {
    const char* change;
    std::function<void()> apply;
    long long renders;  // of the label, in the two frames after the change
  };
  // The cases share one runner and run in order, each starting from the state the last one left.
  // The final case depends on this: "Score 13" at size 30 was already rendered in English before
  // the switch to Hindi, so going back costs no new render.
  const std::vector<Case> cases = {
      {"the first frames", [] {}, 1},
      {"nothing", [] {}, 0},
      {"the colour (a tint)", [&] { score.color = {1, 0, 0, 1}; }, 0},
      {"the opacity", [&] { runner.engine().Find("HUD")->AddComponent<sd::CanvasGroup>().alpha = 0.5f; }, 0},
      {"the text", [&] { score.text = "Score 13"; }, 1},
      {"the size", [&] { score.fontSize = 30; }, 1},
      {"the language's font", [] { sd::Localization::SetCurrentLanguage("Hindi"); }, 1},
      {"back to a recent state", [] { sd::Localization::SetCurrentLanguage("English"); }, 0},
  };
  for (const Case& c : cases) {
    // The counter is not reset between cases, so each one measures the difference from its own
    // start. The second step shows that a change is not rendered again in the following frame.
    const long long before = runner.ui().text().renderCount();
    c.apply();
    runner.Step();
    runner.Step();
    EXPECT_EQ(runner.ui().text().renderCount() - before, c.renders) << c.change;
  }
}

TEST(DesktopText, AMissingFontIsOneErrorLineAndNoLabel) {
  std::ostringstream trace;
  sd::DesktopSettings settings = Settings("Hud", 1000);
  // The settings keep a pointer to `trace`, which is declared before the runner so that it is
  // destroyed after it.
  settings.run.trace = &trace;
  sd::DesktopRunner runner(std::move(settings));
  runner.Start();
  runner.Step();
  // A second renderer over the same engine gets the bad paths, so the render count checked below
  // is its own and not the runner's.
  sd::UiRenderer ui(runner.engine(), {"/nonexistent/Latin.ttf", "/nonexistent/Devanagari.ttf"});
  // Three frames give a repeated error the chance to show up.
  for (int frame = 0; frame < 3; ++frame) ui.Render(320, 180);
  EXPECT_EQ(ui.text().renderCount(), 0);
  const std::string lines = trace.str();
  const size_t first = lines.find("cannot open the font /nonexistent/Latin.ttf");
  ASSERT_NE(first, std::string::npos) << lines;
  // The search resumes one character past the first match, so a second error line for either font
  // path would fail the test.
  EXPECT_EQ(lines.find("cannot open the font", first + 1), std::string::npos) << "reported once";
  EXPECT_NE(lines.find(R"("level":"error")"), std::string::npos);
}

}  // namespace
}  // namespace desktoptest
