/*
 * Reads and writes a volumetric source's boxes as JSON and finds the point in them nearest the
 * listener. Enabling registers the source with AudioSystem, whose OnFrameEnd calls Follow before
 * it submits the mix.
 */
#include "engine/audio/VolumetricAudioSource.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace sd {

void FieldCodec<AudioVolumeBox>::Read(const Json& j, AudioVolumeBox& v, LoadContext& ctx) {
  // Exactly these two keys are accepted, so a misspelled or extra one is reported.
  if (!j.is_object() || j.size() != 2 || !j.contains("center") || !j.contains("size"))
    ctx.Fail("expected a box {\"center\": [x, y, z], \"size\": [x, y, z]}, got " + Excerpt(j));
  AudioVolumeBox box;
  {
    LoadScope scope(ctx, ".center");
    FieldCodec<Vec3>::Read(j["center"], box.center, ctx);
  }
  LoadScope scope(ctx, ".size");
  FieldCodec<Vec3>::Read(j["size"], box.size, ctx);
  // Zero is allowed: the box is then a flat sheet, a line or a point.
  if (box.size.x < 0 || box.size.y < 0 || box.size.z < 0) ctx.Fail("expected a size of no negative side, got " + Excerpt(j["size"]));
  v = box;
}

Json FieldCodec<AudioVolumeBox>::Write(const AudioVolumeBox& v) {
  return Json{{"center", FieldCodec<Vec3>::Write(v.center)}, {"size", FieldCodec<Vec3>::Write(v.size)}};
}

void VolumetricAudioSource::Reflect(TypeBuilder<VolumetricAudioSource>& t) {
  t.field("volumes", &VolumetricAudioSource::volumes);
}

std::optional<Vec3> VolumetricAudioSource::NearestPoint(Vec3 listener) const {
  std::optional<Vec3> best;
  float bestDistance = 0;
  for (const AudioVolumeBox& box : volumes) {
    const Vec3 half = box.size * 0.5f;
    // Clamps each axis by itself: for a box at the origin of size 2, a listener at (3, 0.5, 0)
    // gives (1, 0.5, 0). A listener inside gets its own position, at distance 0.
    const Vec3 point = glm::clamp(listener, box.center - half, box.center + half);
    const float distance = glm::distance(point, listener);
    if (!best || distance < bestDistance) {
      best = point;
      bestDistance = distance;
    }
  }
  return best;
}

void VolumetricAudioSource::Follow(Vec3 listener) {
  if (auto point = NearestPoint(listener)) transform().setPosition(*point);
}

void VolumetricAudioSource::OnEnable() { engine().module<AudioSystem>().AddVolumetric(*this); }

void VolumetricAudioSource::OnDisable() {
  engine().module<AudioSystem>().RemoveVolumetric(*this);
}

SD_REGISTER_COMPONENT(VolumetricAudioSource)

}  // namespace sd
