#pragma once
// A text label drawn inside its object's rect. Labels never catch the pointer.
#include <string>

#include "engine/core/Reflection.h"

namespace sd {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Text : public Component {
  SD_COMPONENT(Text)
 public:
  std::string text;
  int fontSize = 24;  // pixels
  Color color{0, 0, 0, 1};
  TextAlignment alignment = TextAlignment::Center;

  void OnValidate(LoadContext& ctx) override;
};

}  // namespace sd

SD_ENUM_NAMES(sd::TextAlignment, {0, "TopLeft"}, {1, "Top"}, {2, "TopRight"}, {3, "Left"}, {4, "Center"}, {5, "Right"},
              {6, "BottomLeft"}, {7, "Bottom"}, {8, "BottomRight"})
