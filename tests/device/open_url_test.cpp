/*
 * Checks how a web address reaches the program that opens it. The address filter is tested alone
 * first, then whole calls run through an engine whose opener is a small shell script that logs its
 * arguments. The opener runs as a child process of the test, so waitpid serves both to wait for it
 * and to prove that none was started. The log may be read only after that wait.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>

#include "engine/device/Device.h"
#include "engine/device/UrlOpener.h"
#include "tests/support/SceneRun.h"

namespace {

TEST(OpenableAddress, IsAWebAddressWithoutControlCharacters) {
  struct Case {
    const char* address;
    bool openable;
  };
  // The scheme is matched without regard to case and must be followed by "//", so
  // "https:example.com" fails. A leading space fails too. Spaces, quotes and shell characters
  // later in the address are accepted, while a newline or an escape character is not.
  const Case cases[] = {
      {"https://example.com/privacy", true},
      {"http://example.com/", true},
      {"HTTPS://EXAMPLE.COM/", true},
      {"https://example.com/a b;c|d$(e)`f`'g\"h", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"JavaScript://%0aalert(1)", false},
      {"market://details?id=com.example.game", false},
      {"mailto:someone@example.com", false},
      {"https:example.com", false},
      {"httpx://example.com", false},
      {" https://example.com", false},
      {"--version", false},
      {"-x:y", false},
      {"example.com", false},
      {":nothing", false},
      {"1http://example.com", false},
      {"ht tp://example.com", false},
      {"https://example.com/\nsecond line", false},
      {"https://example.com/\x1b[31m", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(sd::IsOpenableAddress(c.address), c.openable) << c.address;
}

// Gives each test a temporary folder holding the fake opener and its log, and starts the engine
// with the opener the test chooses.
class OpenUrlTest : public testsupport::RunTest {
 protected:
  // An opener that writes down how many arguments it got and the first one.
  std::string FakeOpener() {
    // Each run appends two lines, the argument count and the first argument, such as "1" and then
    // the address. An address split at its spaces would show a count above 1.
    const std::string path = folder / "fake-opener";
    testsupport::WriteText(path, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" >> '" + Log() + "'\n");
    ::chmod(path.c_str(), 0755);
    return path;
  }
  // The script creates this file on its first run, so its absence means that the opener never ran.
  std::string Log() const { return folder / "opened"; }
  void Start(std::string opener) {
    sd::EngineConfig config;
    config.urlOpener = std::move(opener);
    StartEngine(config);
  }
  // Waits for the opener the engine started.
  static void WaitForOpener() {
    int status = 0;
    // Waits for any child, which is enough because a test has one opener running at a time. It
    // also reaps the child, so a later check for children starts from none.
    ASSERT_GT(::waitpid(-1, &status, 0), 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

  testsupport::TempFolder folder;
};

TEST_F(OpenUrlTest, AnAddressIsOneArgumentAndRunsNoShellCommand) {
  Start(FakeOpener());
  const std::string marker = folder / "marker";
  // Each address would create the marker file if a shell interpreted it, by a separator, a
  // substitution, a pipe, a closing quote or a background command.
  const std::string addresses[] = {
      "https://example.com/?q=1;touch " + marker,
      "https://example.com/$(touch " + marker + ")",
      "https://example.com/`touch " + marker + "`",
      "https://example.com/ | touch " + marker,
      "https://example.com/' && touch '" + marker + "' && echo '",
      "https://example.com/\" ; touch \"" + marker + "\" ; \"",
      "https://example.com/ & touch " + marker + " &",
  };
  std::string expected;
  for (const std::string& address : addresses) {
    sd::Device::OpenUrl(address);
    // Waiting after each call keeps the log in the order of the addresses.
    WaitForOpener();
    expected += "1\n" + address + "\n";
  }
  EXPECT_EQ(testsupport::ReadText(Log()), expected);
  EXPECT_FALSE(std::filesystem::exists(marker));
  EXPECT_EQ(engine().errorCount(), 0);
}

TEST_F(OpenUrlTest, EveryOpeningIsTracedAndWithoutAnOpenerNothingRuns) {
  Start("");
  sd::Device::OpenUrl("https://example.com/privacy");
  EXPECT_NE(TraceText().find(R"("event":"service","service":"url","call":"open","url":"https://example.com/privacy"})"),
            std::string::npos)
      << TraceText();
  // With WNOHANG, waitpid returns 0 for a child still running and its id for a finished one; -1
  // means there is no child at all.
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "no child was started";
}

TEST_F(OpenUrlTest, ANonWebAddressIsTracedRefusedAndNotHandedOn) {
  Start(FakeOpener());
  for (const std::string address : {"--version", "file:///etc/passwd", "javascript:alert(1)"}) {
    sd::Device::OpenUrl(address);
    EXPECT_NE(TraceText().find(R"("url":")" + address + R"("})"), std::string::npos) << TraceText();
    // The backslashes are literal in this raw string, because the trace is JSON and escapes the
    // quotes inside its text.
    EXPECT_NE(TraceText().find(R"(device: not an address to open: \")" + address + R"(\" (only http and https)"),
              std::string::npos)
        << TraceText();
  }
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "no child was started";
  EXPECT_FALSE(std::filesystem::exists(Log())) << "the opener never ran";
}

TEST_F(OpenUrlTest, AMissingOpenerIsAWarning) {
  Start(folder / "no-such-opener");
  sd::Device::OpenUrl("https://example.com/");
  EXPECT_NE(TraceText().find("device: cannot start " + (folder / "no-such-opener")), std::string::npos) << TraceText();
  EXPECT_EQ(engine().errorCount(), 0);
}

}  // namespace
