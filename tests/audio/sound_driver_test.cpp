// The desktop's sound device on a machine without sound hardware: the driver is chosen
// before OpenAL's first call, so the default device opens on OpenAL Soft's null driver and
// the game's log stays clean. A program of its own: nothing may touch OpenAL before it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "AudioTestSupport.h"
#include "engine/audio/OpenALOutput.h"

namespace sd::test {
namespace {

TEST_F(AudioTest, WithoutASoundDeviceTheNullDriverTakesTheSound) {
  const bool realDevice = OpenALOutput::ChooseDriver();
  Mark();  // the trace from here on
  OpenALOutput& output = audio.SetOutput(OpenALOutput::OpenDefault());
  if (realDevice) GTEST_SKIP() << "this machine has a sound device: " << output.deviceName();
  EXPECT_STREQ(std::getenv("ALSOFT_DRIVERS"), "null");
  EXPECT_FALSE(output.audible());
  // A device of the null driver, not the stand-in that the fallback opens.
  EXPECT_NE(output.deviceName(), "no device");
  AudioSource& source = Source("Radio", Clip("tone_half_second.wav"));
  source.Play();
  Run(31);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(TraceText().find("\"log\""), std::string::npos) << TraceText();
  // The answer holds for the process.
  EXPECT_FALSE(OpenALOutput::ChooseDriver());
}

}  // namespace
}  // namespace sd::test
