/*
 * Loads scenes whose components refer to clips, mixers and groups, and checks both the values that
 * reach the components and the errors when a field is wrong. A small component defined here
 * supplies a list of clips, which the good and the bad list scenes use. The failing scenes sit in
 * a table with the pieces their message must contain.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/VolumetricAudioSource.h"
#include "engine/core/Errors.h"

namespace sd::test {

// A list of clips, as the player's footsteps have.
class FootstepClips : public Component {
  SD_COMPONENT(FootstepClips)
 public:
  std::vector<Ref<AudioClip>> steps;
};
// Ties the scene file's "steps" key to the member, so the key and the fixtures must change
// together.
void FootstepClips::Reflect(TypeBuilder<FootstepClips>& t) { t.field("steps", &FootstepClips::steps); }
SD_REGISTER_COMPONENT(FootstepClips)

namespace {

TEST_F(AudioTest, AListOfClipsLoadsInOrder) {
  engine.LoadSceneNow("FootstepLists");
  const auto& steps = engine.Find("Player")->GetComponent<FootstepClips>()->steps;
  // An ASSERT, because the lines below index the list.
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0]->name(), "sounds/click.wav");
  EXPECT_EQ(steps[1]->name(), "sounds/pcm16_mono.wav");
}

TEST_F(AudioTest, ASceneSourcePlaysOnAwakeThroughItsGroupWithFieldsHeldInRange) {
  Mark();  // the trace from here on
  engine.LoadSceneNow("Speakers");

  auto* radio = engine.Find("Radio")->GetComponent<AudioSource>();
  // No frame has run yet, so playing on awake happens within the scene load itself.
  EXPECT_TRUE(radio->isPlaying());
  EXPECT_EQ(radio->volume(), 1.0f);  // 4 in the file
  EXPECT_EQ(radio->pitch(), 2.0f);
  EXPECT_EQ(radio->output()->name(), "Music");
  EXPECT_EQ(radio->output()->audioMixer().name(), "audio/TestMixer.json");
  EXPECT_FALSE(engine.Find("Silent")->GetComponent<AudioSource>()->isPlaying());
  EXPECT_EQ(engine.Find("EndMusic")->GetComponent<VolumetricAudioSource>()->volumes.size(), 1u);

  const std::string lines = TraceText();
  EXPECT_NE(lines.find(R"("event":"sound","action":"play","source":"Radio","clip":"sounds/tone_half_second.wav")"),
            std::string::npos)
      << lines;
  // A source that started and stopped again would pass the isPlaying check above, but it would
  // leave a line here.
  EXPECT_EQ(lines.find(R"("source":"Silent")"), std::string::npos) << lines;
}

struct BadField {
  const char* scene;
  // Pieces that must all appear in the message, in any order.
  std::vector<const char*> parts;
};

class BadAudioFields : public AudioTest, public ::testing::WithParamInterface<BadField> {};

TEST_P(BadAudioFields, NameTheSceneTheFieldAndWhatIsWrong) {
  const BadField& c = GetParam();
  try {
    engine.LoadSceneNow(c.scene);
    FAIL() << c.scene << " loaded";
  } catch (const LoadError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find(std::string(c.scene) + ".json"), std::string::npos) << what;
    for (const char* part : c.parts) EXPECT_NE(what.find(part), std::string::npos) << part << " missing from: " << what;
  }
  // Nothing of a failed scene may remain. This counts the engine's root objects, so the test must
  // not create one itself.
  EXPECT_EQ(engine.roots().size(), 0u);
}

// The quote in steps'[1] belongs to the text: the field's name is quoted and a zero-based index
// follows, so that row blames the second clip.
INSTANTIATE_TEST_SUITE_P(
    Audio, BadAudioFields,
    ::testing::Values(BadField{"BadClipField", {"Radio", "AudioSource", "clip", "assets/sounds/adpcm.wav", "not supported"}},
                      BadField{"MissingClip", {"Radio", "clip", "assets/sounds/nowhere.wav"}},
                      BadField{"BadGroupField", {"output", "audio/TestMixer.json", "no group \"Voices\""}},
                      BadField{"BadMixerField", {"output", "assets/audio/unknown_parameter.json", "ReverbDecay"}},
                      BadField{"BadFootstepList", {"FootstepClips", "steps'[1]", "assets/sounds/pcm24.wav"}},
                      BadField{"BadBoxField", {"VolumetricAudioSource", "volumes'[0].size", "negative"}}));

}  // namespace
}  // namespace sd::test
