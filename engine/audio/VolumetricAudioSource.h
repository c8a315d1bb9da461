#pragma once
// Makes a sound fill a space: while enabled, it moves its object (the audio source) to
// the point of its volumes nearest the listener, every frame. Disabled, the object stays
// where it was last put.
#include <optional>
#include <vector>

#include "engine/core/Reflection.h"

namespace sd {

// An axis-aligned box in world space.
struct AudioVolumeBox {
  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};
};

template <>
struct FieldCodec<AudioVolumeBox> {
  static void Read(const Json& j, AudioVolumeBox& v, LoadContext& ctx);
  static Json Write(const AudioVolumeBox& v);
};

class VolumetricAudioSource : public Component {
  SD_COMPONENT(VolumetricAudioSource)

 public:
  std::vector<AudioVolumeBox> volumes;

  // The point of the volumes nearest `listener`, or null when there are none.
  std::optional<Vec3> NearestPoint(Vec3 listener) const;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  void Follow(Vec3 listener);
};

}  // namespace sd
