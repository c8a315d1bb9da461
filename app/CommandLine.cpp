/*
 * Turns the program's arguments into a filled CommandLine, or into an exit code when help was
 * asked for or the parse failed. Defaults go into the result first, then the flags are declared on
 * top of them, and CLI11 runs the validators while it parses. Frames, seed, memory and network are
 * taken as plain strings and converted only after a successful parse, so the conversions rely on
 * the validators having passed. The validators share one convention: an empty return accepts the
 * text, anything else is the error shown to the user.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <iostream>

#include "app/QuotedValue.h"
#include "app/ServiceFlags.h"

namespace {

// Where the game begins when --scene names no other scene.
constexpr const char* kFirstScene = "StartScreen";

// Decimal digits only: CLI11's own reading takes "010" as octal and "-1" as a huge unsigned number.
bool ParseWhole(const std::string& text, uint64_t& value) {
  // from_chars skips no spaces and takes no sign here, and it stops at the first non-digit, so
  // "12x" leaves ptr short of end and fails. A number too big for 64 bits fails through ec.
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return !text.empty() && ec == std::errc() && ptr == end;
}

CLI::Validator WholeNumber(uint64_t min, uint64_t max) {
  // The bounds are captured by value because the validator runs during the parse, long after this
  // call has returned.
  return CLI::Validator(
      [min, max](std::string& text) -> std::string {
        uint64_t value = 0;
        if (!ParseWhole(text, value) || value < min || value > max)
          return "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", got " + QuotedValue(text);
        return {};
      },
      "");
}

// For text that WholeNumber has accepted: the result of ParseWhole is dropped, and unreadable text
// would give 0.
uint64_t Whole(const std::string& text) {
  uint64_t value = 0;
  ParseWhole(text, value);
  return value;
}

std::string Decimal(double value) {
  char text[64];
  // The shortest fixed form keeps the bounds readable in messages: 0.0001 stays "0.0001" and a
  // billion prints without an exponent. The buffer suits bounds of that size, not doubles with
  // hundreds of digits.
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  return std::string(text, end);
}

// Bounded both ways, so that a run's frame count (seconds over step) stays a sane whole number.
CLI::Validator Seconds(double least, double most) {
  // With the bounds used below, the longest run is 1,000,000,000 s at 0.0001 s a step, which is
  // 10,000,000,000,000 frames.
  return CLI::Validator(
      [least, most](std::string& text) -> std::string {
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // The range test is written as a negation so that "nan", which strtod accepts, fails it:
        // comparisons with NaN are false. Text left after the number, as in "5s", fails on *end.
        if (text.empty() || *end != '\0' || !(value >= least && value <= most))
          return "expected a number of seconds from " + Decimal(least) + " to " + Decimal(most) + ", got " + QuotedValue(text);
        return {};
      },
      "");
}

// Plain range tests give the same answer in any C locale and for negative char values, for which
// std::isalpha is undefined.
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiLetterOrDigit(char c) { return IsAsciiLetter(c) || (c >= '0' && c <= '9'); }
bool IsCodesetChar(char c) { return IsAsciiLetterOrDigit(c) || c == '_' || c == '-'; }

// letters, then "_" or "-" parts of letters and digits, then ".codeset" and "@modifier", each
// optional: read left to right in one pass, as the parts' separators are not their letters.
bool IsLanguageOrLocale(const std::string& text) {
  // "pt_BR.UTF-8" reads as "pt", "_", "BR", ".", "UTF-8" and leaves i at 11, the text's length.
  // "fr_" fails, since a separator must be followed by at least one character of its part.
  size_t i = 0;
  // Moves i past the accepted characters and tells whether there was at least one.
  const auto span = [&](bool (*accepts)(char)) {
    const size_t from = i;
    while (i < text.size() && accepts(text[i])) ++i;
    return i > from;
  };
  // Consumes c only when it is next, so a failed try leaves i in place for the following
  // alternative.
  const auto next = [&](char c) {
    if (i == text.size() || text[i] != c) return false;
    ++i;
    return true;
  };
  if (!span(IsAsciiLetter)) return false;
  while (next('_') || next('-'))
    if (!span(IsAsciiLetterOrDigit)) return false;
  if (next('.') && !span(IsCodesetChar)) return false;
  if (next('@') && !span(IsAsciiLetterOrDigit)) return false;
  // Whatever the grammar did not consume makes the text invalid: "French!" stops at 6 of 7.
  return i == text.size();
}

// An engine language name ("French") or a locale ("fr_FR", "pt_BR.UTF-8"): the device module maps it.
const CLI::Validator kLanguage(
    [](std::string& text) -> std::string {
      constexpr size_t kLongest = 64;
      if (text.size() > kLongest || !IsLanguageOrLocale(text))
        return "expected a language name such as \"French\" or a locale such as \"fr_FR\" (at most " +
               std::to_string(kLongest) + " characters), got " + QuotedValue(text);
      return {};
    },
    "");

// The scenario is read whole: a device or a pipe in its place could hand it data without end.
const CLI::Validator kRegularFile(
    [](std::string& text) -> std::string {
      std::error_code ec;
      // The error_code overload reports a failed lookup as false instead of throwing through the
      // parser.
      if (!std::filesystem::is_regular_file(text, ec)) return QuotedValue(text) + " is not a regular file";
      return {};
    },
    "");

const CLI::Validator kDataDir(
    [](std::string& text) -> std::string {
      std::error_code ec;
      if (text.empty()) return "expected a folder";
      // A folder that does not exist yet is accepted; an existing file, device or the like is
      // refused.
      if (std::filesystem::exists(text, ec) && !std::filesystem::is_directory(text, ec))
        return QuotedValue(text) + " exists and is not a folder";
      return {};
    },
    "");

}  // namespace

std::variant<CommandLine, int> ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  // Both names are references into line, so flags bound to them fill the returned value directly.
  sd::RunSettings& run = line.run.settings;
  sd::EngineConfig& engine = run.engine;
  // Must come before the flags are declared: capture_default_str copies the value held at that
  // moment into the help.
  run.scene = kFirstScene;
  std::string frames, seed, memory, network = "local";

  CLI::App app{"Six Doors: a first-person exploration game.\n"
               "Exit codes: 0 done, 1 the content, scene, scenario or trace file is bad, 2 a bad command line."};
  CLI::Option* headless = app.add_flag("--headless", line.headless,
               "Run with no window and no sound device, at a fixed step; needs --frames, --seconds or a scenario "
               "with a quit step");
  app.add_option("--scene", run.scene, "The first scene: a scene's name, or the path of a scene file")
      ->type_name("NAME")->capture_default_str();
  // The parse fails when --headless is given too, so main never has to choose between them.
  app.add_option("--screenshot", line.screenshot, "In the window: write frame --frames as a PNG file, then quit")
      ->excludes(headless)
      ->type_name("FILE");
  app.add_option("--frames", frames, "Stop after this many frames")->check(WholeNumber(1, 1'000'000'000'000))->type_name("N");
  app.add_option("--seconds", run.seconds, "Stop after the first frame whose real time reaches this many seconds")
      ->check(Seconds(0.0001, 1'000'000'000))
      ->type_name("S");
  app.add_option("--step", run.step, "Real seconds a frame (the fixed step)")->check(Seconds(0.0001, 1))->type_name("S")->capture_default_str();
  // ExistingFile reports a missing path or a folder, but lets a device through, which kRegularFile
  // then refuses. Its description is emptied on a copy so that --help shows just FILE.
  app.add_option("--scenario", line.run.scenarioFile, "A scenario file: input, time scale, moves, calls, dumps and quit at set times")
      ->check(CLI::Validator(CLI::ExistingFile).description(""))
      ->check(kRegularFile)
      ->type_name("FILE");
  app.add_option("--trace", line.run.traceFile, "Write the trace of the run to this file, one JSON object a line")->type_name("FILE");
  app.add_option("--data-dir", engine.dataDir, "The folder for saves and preferences")->check(kDataDir)->type_name("DIR");
  app.add_option("--content", line.content,
                 "The folder holding the game's scenes/, prefabs/ and assets/ (default: where the game is installed, "
                 "or the source tree it was built from)")
      ->type_name("DIR");
  app.add_option("--seed", seed, "Seed of the random numbers (default 0)")->check(WholeNumber(0, UINT64_MAX))->type_name("N");
  app.add_flag("--phone", engine.phone, "The game runs as on a phone (the platform reports a mobile device)");
  app.add_flag("--editor", engine.editor, "The game runs as in the editor (the platform reports the editor)");
  app.add_flag("--debug", engine.debug, "A testers' run: the game shows its debug button");
  app.add_option("--device-language", engine.deviceLanguage,
                 "The device's language: an engine language name such as \"French\", or a locale such as \"fr_FR\" "
                 "(default: from the environment)")
      ->check(kLanguage)
      ->type_name("NAME");
  app.add_option("--device-memory-mb", memory, "The device's memory in megabytes (default: the system's)")
      ->check(WholeNumber(1, 1'000'000'000))->type_name("N");
  app.add_option("--network", network, "The network the device reaches: none, carrier or local")
      ->check(CLI::IsMember({"none", "carrier", "local"}))
      ->type_name("NAME")
      ->capture_default_str();

  // The card-frames default shown in the help can still change after the parse: a windowed run
  // without a scenario gets 0 unless the flag was typed, which app.count tells apart from a
  // default.
  sd::AddServiceFlags(app, run.services);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // CallForHelp derives from ParseError, so it has to be caught first; otherwise asking for help
    // would return the bad-usage code.
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    // Called for its printing; CLI11's own number is dropped, so scripts see one code whatever the
    // parse error was.
    app.exit(e);
    return sd::kRunBadUsage;
  }
  // In a window the player closes an advert; runs that nobody watches close it by themselves.
  if (!line.headless && line.run.scenarioFile.empty() && app.count("--ads-card-frames") == 0) run.services.adsCardFrames = 0;
  // An empty string means the flag was not given, as WholeNumber refuses empty text; the setting
  // then keeps its own default.
  if (!frames.empty()) run.frames = static_cast<long long>(Whole(frames));
  if (!seed.empty()) engine.seed = Whole(seed);
  // The validator's limit of 1,000,000,000 keeps this cast within a 32-bit int.
  if (!memory.empty()) engine.deviceMemoryMb = static_cast<int>(Whole(memory));
  // IsMember has limited the text to three names, so the last branch stands for "local" alone,
  // which is also the initial value.
  engine.network = network == "none"      ? sd::NetworkReachability::None
                   : network == "carrier" ? sd::NetworkReachability::Carrier
                                          : sd::NetworkReachability::Local;
  return line;
}
