#pragma once
// Timed changes of values: a float or a 3-vector read and written through a getter and a
// setter, with an ease (out-quad unless told), a delay, a completion callback, on scaled or
// unscaled time.
//
//   Tween zoomIn = TweenFloat(cam.life(), [&cam] { return cam.fieldOfView; },
//                             [&cam](float v) { cam.fieldOfView = v; }, 26, 0.5f)
//                      .SetEase(Ease::InOutQuad).SetAutoKill(false).Pause();
//   zoomIn.Restart();  // plays again from its start value, allocating nothing
//
// A tween plays from the late update of the frame it is made in; it takes its start value
// when it first plays (after its delay) unless SetFrom gave one. It ends when its target's
// object (and the owner given to SetLink) is destroyed. It is freed when it completes unless
// SetAutoKill(false) keeps it to be restarted. Tweens on the same value do not cancel each
// other: each writes until it ends, the newest last.
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace sd {

class Component;
class Transform;
struct TweenSlot;

using FloatGetter = std::function<float()>;
using FloatSetter = std::function<void(float)>;
using Vec3Getter = std::function<Vec3()>;
using Vec3Setter = std::function<void(Vec3)>;

// A handle to a tween. A default one, or one whose tween has ended, ignores every call.
class Tween {
 public:
  Tween() = default;

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // Unscaled time runs on while the time scale is 0.
  Tween& SetUnscaledTime(bool unscaled = true);
  // false keeps the tween after it completes, so that Restart can play it again.
  Tween& SetAutoKill(bool freeOnComplete);
  // Starts from this value instead of the one read when the tween first plays.
  Tween& SetFrom(float start);
  Tween& SetFrom(Vec3 start);
  // Runs each time the tween completes; an exception from it is logged against the owner.
  // A callback that uses a component should SetLink it, so that it never runs after it.
  Tween& OnComplete(std::function<void()> callback);
  // The tween also ends with this component, and its errors name it.
  Tween& SetLink(Component& owner);
  Tween& Pause();
  // Resumes a paused tween; a completed one stays completed.
  Tween& Play();

  // Puts the value back at the start at once and plays from the beginning, delay included.
  void Restart();
  void Kill();

  bool active() const;
  bool playing() const;
  bool completed() const;

 private:
  friend class TweenModule;
  Tween(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
  TweenSlot* slot() const;

  uint32_t index_ = 0;
  uint32_t generation_ = 0;  // 0: no tween
};

// A float from its value when the tween first plays to `end`. `target` is the life of the
// object or component that holds the value (empty for none).
Tween TweenFloat(LifeToken target, FloatGetter get, FloatSetter set, float end, float duration);
Tween TweenVec3(LifeToken target, Vec3Getter get, Vec3Setter set, Vec3 end, float duration);
Tween TweenScale(Transform& transform, Vec3 end, float duration);
Tween TweenLocalPosition(Transform& transform, Vec3 end, float duration);
// Swings the local scale by up to `punch` and back, `vibrato` times, ending at the scale it
// had when the punch began. Elasticity 0 keeps the swings on the punch's side; 1 lets them
// go as far past the start. The swings follow their own curve: the ease is not used.
Tween PunchScale(Transform& transform, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

}  // namespace sd
