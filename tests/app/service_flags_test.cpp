/*
 * Parses command lines in memory and checks what they do to ServiceOptions. Parse() registers the
 * flags on a CLI11 app, runs it and returns the options together with the exit code and error
 * text. One test compares a parse without flags to the defaults, and two walk through tables of
 * accepted and refused values.
 */
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <functional>
#include <sstream>

#include "app/ServiceFlags.h"

namespace servicestest {
namespace {

// Parses `args` as the game's command line would; the options, or CLI11's error.
struct Parsed {
  sd::ServiceOptions options;
  // Stays 0, with an empty error, when the parse succeeds.
  int exitCode = 0;
  std::string error;
};

// Takes the arguments by value because it reverses them in place, and builds a new app for each
// call so that no state passes from one case to the next.
Parsed Parse(std::vector<std::string> args) {
  Parsed parsed;
  CLI::App app{"test"};
  sd::AddServiceFlags(app, parsed.options);
  std::reverse(args.begin(), args.end());  // CLI11 takes them last first
  try {
    app.parse(args);
  } catch (const CLI::ParseError& e) {
    std::ostringstream out, err;
    // exit() gives the code the process would end with and writes to these streams instead of the
    // console, so the error text can be read back.
    parsed.exitCode = app.exit(e, out, err);
    parsed.error = err.str();
  }
  return parsed;
}

TEST(ServiceFlags, WithoutFlagsTheDefaultsStay) {
  const Parsed parsed = Parse({});
  ASSERT_EQ(parsed.exitCode, 0) << parsed.error;
  // The reference is a default-constructed ServiceOptions, not literal values, so a changed
  // default needs no change here.
  const sd::ServiceOptions defaults;
  EXPECT_EQ(parsed.options.adsInitFrames, defaults.adsInitFrames);
  EXPECT_EQ(parsed.options.consentStatus, defaults.consentStatus);
  EXPECT_EQ(parsed.options.privacyUrl, defaults.privacyUrl);
}

TEST(ServiceFlags, EachFlagSetsItsOption) {
  struct Case {
    std::vector<std::string> args;
    std::function<bool(const sd::ServiceOptions&)> holds;
  };
  const std::vector<Case> cases{
      {{"--ads-init-frames", "never"}, [](auto& o) { return !o.adsInitFrames; }},
      {{"--ads-init-frames", "0"}, [](auto& o) { return o.adsInitFrames == 0; }},
      {{"--ads-init-frames", "240"}, [](auto& o) { return o.adsInitFrames == 240; }},
      {{"--ads-interstitial", "not-ready"}, [](auto& o) { return o.interstitial == sd::InterstitialSupply::NotReady; }},
      {{"--ads-card-frames", "0"}, [](auto& o) { return o.adsCardFrames == 0; }},
      {{"--consent-status", "required"}, [](auto& o) { return o.consentStatus == sd::ConsentStatus::Required; }},
      {{"--consent-status=obtained"}, [](auto& o) { return o.consentStatus == sd::ConsentStatus::Obtained; }},
      {{"--consent-frames", "5"}, [](auto& o) { return o.consentFrames == 5; }},
      {{"--consent-error", "update"}, [](auto& o) { return o.consentFailure == sd::ConsentFailure::Update; }},
      {{"--analytics-start-frames", "2"}, [](auto& o) { return o.analyticsStartFrames == 2; }},
      {{"--privacy-url", "https://example.org/p"}, [](auto& o) { return o.privacyUrl == "https://example.org/p"; }},
      {{"--review-frames", "7"}, [](auto& o) { return o.reviewFrames == 7; }},
      {{"--review-error", "launch"}, [](auto& o) { return o.reviewFailure == sd::ReviewFailure::Launch; }},
  };
  for (const Case& c : cases) {
    // A failure below is reported with the flag's name, as the loop's lines are the same for all
    // cases.
    SCOPED_TRACE(c.args[0]);
    const Parsed parsed = Parse(c.args);
    // ASSERT leaves the whole test, so a refused parse also skips the cases after it.
    ASSERT_EQ(parsed.exitCode, 0) << parsed.error;
    EXPECT_TRUE(c.holds(parsed.options));
  }
}

TEST(ServiceFlags, UnknownValuesFailWithAMessageNamingFlagAndChoices) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // The rows cover unknown words, a wrong case ("Ready" for ready), numbers below the range and
  // text in place of a number. Zero is accepted for --ads-card-frames in the table above but
  // refused for --consent-frames.
  const std::vector<Case> cases{
      {{"--consent-status", "maybe"},
       "--consent-status: unknown consent status \"maybe\" (expected unknown, not-required, required or obtained)"},
      {{"--ads-interstitial", "Ready"}, "unknown interstitial supply \"Ready\" (expected ready or not-ready)"},
      {{"--consent-error", "both"}, "unknown consent step \"both\" (expected none, update or form)"},
      {{"--review-error", "yes"}, "unknown review step \"yes\" (expected none, request or launch)"},
      {{"--ads-init-frames", "soon"}, "--ads-init-frames: expected a number of frames from 0 to 100000, or never; got \"soon\""},
      {{"--ads-init-frames", "-1"}, "got \"-1\""},
      {{"--consent-frames", "0"}, "--consent-frames"},
      {{"--review-frames", "x"}, "--review-frames"},
      {{"--privacy-url", "file:///etc/passwd"}, "--privacy-url: expected an address starting with https:// or http://"},
  };
  for (const Case& c : cases) {
    // Reads args[1], so a row here must give flag and value as two elements; the --flag=value form
    // would be only one.
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    const Parsed parsed = Parse(c.args);
    EXPECT_NE(parsed.exitCode, 0);
    // Looks for a part of the text, so a row may give the full message or just the flag's name.
    EXPECT_NE(parsed.error.find(c.message), std::string::npos) << parsed.error;
  }
}

}  // namespace
}  // namespace servicestest
