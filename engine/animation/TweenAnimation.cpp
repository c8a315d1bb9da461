/*
 * Builds one tween from the component's fields, at the first Start or Restart, and keeps it for
 * replay. Build picks the kind of tween, applies the timing settings and leaves it paused, so that
 * only autoplay or Restart sets it going. Build does not run again, so later changes to the fields
 * are not picked up by it.
 */
#include "engine/animation/TweenAnimation.h"

#include <stdexcept>

#include "engine/animation/AnimatedFloats.h"

namespace sd {

void FieldCodec<TweenValue>::Read(const Json& j, TweenValue& v, LoadContext& ctx) {
  // A plain number fills all three axes: 2 becomes (2, 2, 2), an even scale.
  if (j.is_number()) {
    const float n = j.get<float>();
    v.value = {n, n, n};
    return;
  }
  if (!j.is_array()) ctx.Fail("expected a number or [x, y, z], got " + Excerpt(j));
  FieldCodec<Vec3>::Read(j, v.value, ctx);
}

Json FieldCodec<TweenValue>::Write(const TweenValue& v) { return FieldCodec<Vec3>::Write(v.value); }

void TweenAnimation::Reflect(TypeBuilder<TweenAnimation>& t) {
  t.field("animationType", &TweenAnimation::animationType)
      .field("target", &TweenAnimation::target)
      .field("to", &TweenAnimation::to)
      .field("useFrom", &TweenAnimation::useFrom)
      .field("from", &TweenAnimation::from)
      .field("duration", &TweenAnimation::duration)
      .field("ease", &TweenAnimation::ease)
      .field("delay", &TweenAnimation::delay)
      .field("unscaledTime", &TweenAnimation::unscaledTime)
      .field("autoplay", &TweenAnimation::autoplay)
      .op("Restart", &TweenAnimation::Restart);
}

void TweenAnimation::Start() {
  // A Restart before Start has already built and played the tween; returning here keeps autoplay
  // from playing it over.
  if (built_) return;
  Build();
  if (autoplay) tween_.Restart();
}

void TweenAnimation::Restart() {
  if (!built_) Build();
  tween_.Restart();
}

void TweenAnimation::Build() {
  built_ = true;
  GameObject& object = target.unset() ? gameObject() : *target;
  switch (animationType) {
    case TweenAnimationType::Move:
      tween_ = TweenLocalPosition(object.transform(), to.value, duration);
      break;
    case TweenAnimationType::Scale:
      tween_ = TweenScale(object.transform(), to.value, duration);
      break;
    case TweenAnimationType::Fade: {
      Ref<AnimatedFloats> alpha = FindAnimatedFloat(object, "alpha");
      if (!alpha) throw std::runtime_error("no component of \"" + object.path() + "\" has an animated float \"alpha\" to fade");
      // The accessors outlive this call, so they capture their own copy of the Ref. Only x of `to`
      // counts as the end alpha.
      tween_ = TweenFloat(
          object.life(), [alpha] { return alpha->GetAnimatedFloat("alpha").value(); },
          [alpha](float v) { alpha->SetAnimatedFloat("alpha", v); }, to.value.x, duration);
      break;
    }
    default:
      throw ArgumentOutOfRangeError("animationType", static_cast<long long>(animationType));
  }
  // Without SetAutoKill(false) a finished tween would not be kept for another Restart.
  tween_.SetEase(ease).SetDelay(delay).SetUnscaledTime(unscaledTime).SetAutoKill(false).SetLink(*this).Pause();
  // A fade runs on a single number, so a `from` of 0.25, read as (0.25, 0.25, 0.25), is passed as
  // (0.25, 0, 0).
  if (useFrom) tween_.SetFrom(animationType == TweenAnimationType::Fade ? Vec3(from.value.x, 0, 0) : from.value);
}

SD_REGISTER_COMPONENT(TweenAnimation)

}  // namespace sd
