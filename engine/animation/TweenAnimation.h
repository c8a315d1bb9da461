#pragma once
// A tween set up in scene data: moves, scales or fades an object (its own unless `target`
// names another) over `duration` seconds. It is built once and kept, so code can play it
// again from its beginning with Restart(); with `autoplay` it also plays when it starts.
#include "engine/core/Reflection.h"
#include "engine/tween/Tween.h"

namespace sd {

enum class TweenAnimationType { Move, Scale, Fade };

// A tween's end or start: a number (a fade's alpha; a scale on every axis) or [x, y, z].
struct TweenValue {
  Vec3 value{0, 0, 0};
};

template <>
struct FieldCodec<TweenValue> {
  static void Read(const Json& j, TweenValue& v, LoadContext& ctx);
  static Json Write(const TweenValue& v);
};

class TweenAnimation : public Component {
  SD_COMPONENT(TweenAnimation)

 public:
  TweenAnimationType animationType = TweenAnimationType::Scale;
  Ref<GameObject> target;  // unset: this object
  TweenValue to;
  bool useFrom = false;  // otherwise it starts from the value it finds when it first plays
  TweenValue from;
  float duration = 1;
  Ease ease = Ease::OutQuad;
  float delay = 0;
  bool unscaledTime = false;
  bool autoplay = true;

  // Puts the value back at the start and plays the tween from its beginning.
  void Restart();

  void Start() override;

 private:
  void Build();

  Tween tween_;
  bool built_ = false;
};

}  // namespace sd

SD_ENUM_NAMES(sd::TweenAnimationType, {0, "Move"}, {1, "Scale"}, {2, "Fade"})
