#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/VolumetricAudioSource.h"

namespace sd::test {
namespace {

class VolumetricTest : public AudioTest {
 protected:
  GameObject& camera = engine.CreateObject("Camera");
  GameObject& music = engine.CreateObject("EndMusic");
  VolumetricAudioSource* volume = nullptr;

  void SetUp() override {
    camera.AddComponent<AudioListener>();
    volume = &music.AddComponent<VolumetricAudioSource>();
    // Two rooms: one ahead, one to the right.
    volume->volumes = {{{0, 1, 10}, {4, 2, 4}}, {{20, 1, 0}, {2, 2, 2}}};
  }
  Vec3 SourceAt(Vec3 listener) {
    camera.transform().setPosition(listener);
    Run(1);
    return music.transform().position();
  }
};

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-5);
  EXPECT_NEAR(a.y, b.y, 1e-5);
  EXPECT_NEAR(a.z, b.z, 1e-5);
}

TEST_F(VolumetricTest, PlacesTheSourceAtThePointOfItsVolumesNearestTheListener) {
  ExpectNear(SourceAt({0, 1, 0}), {0, 1, 8});       // the near face of the room ahead
  ExpectNear(SourceAt({3, 5, 9}), {2, 2, 9});       // clamped on two axes
  ExpectNear(SourceAt({0.5f, 1.5f, 11}), {0.5f, 1.5f, 11});  // inside: at the listener
  ExpectNear(SourceAt({18, 1, 1}), {19, 1, 1});     // the room to the right is nearer
}

TEST_F(VolumetricTest, SwitchedOffTheSourceStaysWhereItWasLastPut) {
  const Vec3 last = SourceAt({0, 1, 0});
  volume->setEnabled(false);
  ExpectNear(SourceAt({18, 1, 1}), last);
  volume->setEnabled(true);
  ExpectNear(SourceAt({18, 1, 1}), {19, 1, 1});
}

TEST_F(VolumetricTest, WithoutAListenerTheSourceStays) {
  music.transform().setPosition({7, 7, 7});
  camera.GetComponent<AudioListener>()->setEnabled(false);
  Run(1);
  ExpectNear(music.transform().position(), {7, 7, 7});
}

}  // namespace
}  // namespace sd::test
