/*
 * Declares the flags for the outside services on a CLI11 app and connects them to a
 * ServiceOptions. Shared helpers cover the recurring shapes, enumeration names and bounded frame
 * counts, by pairing each target with a check. Defaults for the help are read while the flags are
 * declared, but the options are written later, during the parse, through references kept in the
 * app. CLI11 checks a value before storing it, so the storing code does not test it again.
 */
#include "app/ServiceFlags.h"

#include <CLI/CLI.hpp>

#include "app/QuotedValue.h"

namespace sd {

namespace {

// A flag that takes one of an enumeration's names; `what` names the value in errors.
template <class E>
void AddNamed(CLI::Option_group& group, const std::string& flag, E& target, const std::string& what, const std::string& help) {
  // The dereference of EnumFromName relies on the check below having refused unknown names. `what`
  // is copied into the validator, which outlives this call, while target is held by reference.
  group
      .add_option_function<std::string>(
          flag, [&target](const std::string& name) { target = *EnumFromName<E>(name); }, help + ": " + EnumNameList<E>())
      ->check(CLI::Validator(
          [what](std::string& name) {
            if (EnumFromName<E>(name)) return std::string();
            return "unknown " + what + " " + QuotedValue(name) + " (expected " + EnumNameList<E>() + ")";
          },
          ""))
      ->type_name("NAME")
      ->default_str(EnumName(target));
}

constexpr int kMostFrames = 100000;

// `least` is 0 where zero has a meaning of its own, as for --ads-card-frames, and 1 for the other
// flags.
void AddFrames(CLI::Option_group& group, const std::string& flag, int& target, const std::string& help, int least) {
  group.add_option(flag, target, help)->check(CLI::Range(least, kMostFrames))->type_name("N")->capture_default_str();
}

// "never", or a whole number of frames from 0.
bool ParseFramesOrNever(const std::string& text, std::optional<int>& frames) {
  // An empty optional stands for never, which keeps it distinct from 0, at once.
  if (text == "never") {
    frames = std::nullopt;
    return true;
  }
  // Six digits at most, so stoi cannot overflow and throw: the largest text, "999999", fits an int
  // and is then refused by the limit. "000007" passes as 7.
  if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  const int value = std::stoi(text);
  if (value > kMostFrames) return false;
  frames = value;
  return true;
}

}  // namespace

void AddServiceFlags(CLI::App& app, ServiceOptions& options) {
  // The app owns the group, so the reference holds as long as the app does.
  CLI::Option_group& group = *app.add_option_group("Outside services", "How the stand-ins for the ads, consent, analytics and review services behave");

  group
      .add_option_function<std::string>(
          "--ads-init-frames", [&options](const std::string& text) { ParseFramesOrNever(text, options.adsInitFrames); },
          "Frames the ads kit takes to initialise (0: at once), or never")
      ->check(CLI::Validator(
          [](std::string& text) {
            // Parsed into a scratch value: checking must not touch the options.
            std::optional<int> frames;
            if (ParseFramesOrNever(text, frames)) return std::string();
            return "expected a number of frames from 0 to " + std::to_string(kMostFrames) + ", or never; got " + QuotedValue(text);
          },
          ""))
      ->type_name("N|never")
      ->default_str(options.adsInitFrames ? std::to_string(*options.adsInitFrames) : "never");
  AddNamed(group, "--ads-interstitial", options.interstitial, "interstitial supply",
           "Whether the ads kit has an interstitial ready");
  AddFrames(group, "--ads-card-frames", options.adsCardFrames,
            "Frames an interstitial, the ads kit's consent popup or its debug window stays open (0: until the player closes it)",
            0);

  AddNamed(group, "--consent-status", options.consentStatus, "consent status",
           "The status the consent interface reports (its form, when shown, makes it obtained)");
  AddFrames(group, "--consent-frames", options.consentFrames,
            "Frames the consent interface takes to answer an update and to close its form", 1);
  AddNamed(group, "--consent-error", options.consentFailure, "consent step",
           "Which consent step answers with an error");

  AddFrames(group, "--analytics-start-frames", options.analyticsStartFrames, "Frames the analytics services take to start", 1);
  // The text CheckPrivacyUrl returns is the verdict: empty accepts the address, anything else
  // becomes the error.
  group.add_option("--privacy-url", options.privacyUrl, "The privacy-policy address the analytics client gives")
      ->check(CLI::Validator([](std::string& url) { return CheckPrivacyUrl(url); }, ""))
      ->type_name("URL")
      ->capture_default_str();

  AddFrames(group, "--review-frames", options.reviewFrames,
            "Frames the store takes to answer a review request and to close its rating prompt", 1);
  AddNamed(group, "--review-error", options.reviewFailure, "review step", "Which review step answers with an error");
}

}  // namespace sd
