#pragma once
// A text label drawn inside its object's rect. Labels never catch the pointer. A label with
// a term shows the term's translation, set when its object first wakes and again whenever
// the localization's current language changes; one without a term shows `text` as set.
#include <string>

#include "engine/core/Reflection.h"

namespace sd {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Text : public Component {
  SD_COMPONENT(Text)
 public:
  std::string text;
  std::string term;  // a localization term; empty for labels the code writes
  int fontSize = 24;  // pixels
  Color color{0, 0, 0, 1};
  TextAlignment alignment = TextAlignment::Center;

  void Awake() override { Retranslate(); }
  void OnLanguageChanged() override { Retranslate(); }
  void OnValidate(LoadContext& ctx) override;

  // Sets `text` to the term's translation in the current language; nothing without a term.
  void Retranslate();
};

}  // namespace sd

SD_ENUM_NAMES(sd::TextAlignment, {0, "TopLeft"}, {1, "Top"}, {2, "TopRight"}, {3, "Left"}, {4, "Center"}, {5, "Right"},
              {6, "BottomLeft"}, {7, "Bottom"}, {8, "BottomRight"})
