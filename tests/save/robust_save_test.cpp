/*
 * Puts the save store through damaged, unreadable and immovable files and through interrupted
 * writes, then checks what is left on disk. The damaged-file tests plant something at the save
 * path, start an engine on it and compare loaded values, traced messages and file contents. A
 * saved value also stays in memory, so what reached the disk shows only after a restart or by
 * reading the file directly. Another test kills a separate writer process again and again, and the
 * last checks how the data folder is chosen.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "engine/backend/EngineModules.h"
#include "engine/save/AtomicFile.h"
#include "engine/save/DataFolder.h"
#include "tests/save/SaveFixture.h"

namespace savetest {
namespace {

namespace fs = std::filesystem;

class CorruptFile : public SaveTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CorruptFile, IsReadAsEmptyKeptAsideAndLogged) {
  const std::string original = testsupport::ReadText(std::string(SIXDOORS_TEST_FIXTURES "/save/") + GetParam());
  testsupport::WriteText(SaveFile(), original);
  Restart();
  EXPECT_FALSE(sd::SaveStore::HasKey("QualityLevelIndex"));
  EXPECT_EQ(sd::SaveStore::Load("QualityLevelIndex", 1), 1);
  // Two calls have asked for the key by now, yet one error is counted: the damage is reported
  // once, not at each access.
  EXPECT_EQ(Errors(), 1);
  EXPECT_TRUE(Traced("kept as " + SaveFile() + ".corrupt-1")) << TraceText();
  EXPECT_EQ(testsupport::ReadText(SaveFile() + ".corrupt-1"), original) << "kept byte for byte";
  // The next save starts a good file beside the kept one.
  sd::SaveStore::Save("MasterVolume", -20.0f);
  // The new engine has only the file to go by, so the value below proves that the save reached the
  // disk.
  Restart();
  EXPECT_EQ(sd::SaveStore::Load("MasterVolume", 0.0f), -20.0f);
  EXPECT_EQ(Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CorruptFile,
                         ::testing::Values("truncated.json", "not_an_object.json", "empty.json", "zeroed.json", "deep.json"));

TEST_F(SaveTest, ASecondCorruptFileNeverOverwritesTheFirstKeptOne) {
  testsupport::WriteText(SaveFile(), "first");
  Restart();
  // The answer is not used; the call makes sure the store has looked at its file before the next
  // one is planted.
  sd::SaveStore::HasKey("x");
  testsupport::WriteText(SaveFile(), "second");
  Restart();
  sd::SaveStore::HasKey("x");
  EXPECT_EQ(testsupport::ReadText(SaveFile() + ".corrupt-1"), "first");
  EXPECT_EQ(testsupport::ReadText(SaveFile() + ".corrupt-2"), "second");
}

TEST_F(SaveTest, AnUnreadableFileIsKeptAsideToo) {
  fs::create_directory(SaveFile());  // reading it fails, also for root
  // The file inside shows later that the folder was moved aside with its contents.
  testsupport::WriteText(SaveFile() + "/inside", "kept");
  Restart();
  EXPECT_FALSE(sd::SaveStore::Load("hasSeenAnalyticsGDPR", false));
  EXPECT_TRUE(Traced("is a folder, not a file")) << TraceText();
  EXPECT_EQ(testsupport::ReadText(SaveFile() + ".corrupt-1/inside"), "kept");
  sd::SaveStore::Save("hasSeenAnalyticsGDPR", true);
  EXPECT_TRUE(fs::is_regular_file(SaveFile()));
}

// A folder under `top` so deep that its save.json is just within the system's path limit
// and the name it would be kept aside under is not: the move fails, for root too.
std::string FolderTooDeepToKeepASaveAside(const std::string& top) {
  // PATH_MAX counts the closing null, so with 4096 a path can have 4095 characters. The folder
  // gets 4095 - 10 - 5 = 4080, which makes save.json's path 4090 and fits; adding ".corrupt-1"
  // makes it 4100, which does not.
  const size_t length = PATH_MAX - 1 - std::string("/save.json").size() - 5;
  std::string folder = top;
  // Each pass adds a slash and at most 200 letters, within the usual limit of 255 for one name.
  // The last piece is cut to fit. If only one character is left the loop stops, because a slash
  // alone would add no folder; the path is then one shorter and the lengths still work out.
  while (folder.size() + 1 < length) {
    folder += "/" + std::string(std::min<size_t>(200, length - folder.size() - 1), 'd');
    fs::create_directory(folder);
  }
  return folder;
}

TEST_F(SaveTest, ABadFileThatCannotBeMovedAsideIsNeverOverwritten) {
  const std::string deep = FolderTooDeepToKeepASaveAside(Folder());
  testsupport::WriteText(deep + "/save.json", "garbage");
  // Restart() would go back to the harness's own folder, so the engine is stopped and started by
  // hand on the deep one.
  Stop();
  sd::EngineConfig config;
  config.dataDir = deep;
  StartEngine(config);
  sd::SaveStore::Save("QualityLevelIndex", 2);
  EXPECT_EQ(sd::SaveStore::Load("QualityLevelIndex", 0), 2);
  EXPECT_TRUE(Traced("cannot be moved aside (File name too long)")) << TraceText();
  EXPECT_TRUE(Traced("this run's saves stay in memory")) << TraceText();
  EXPECT_EQ(testsupport::ReadText(deep + "/save.json"), "garbage");
}

TEST_F(SaveTest, AWriteStoppedBeforeTheRenameLeavesTheOldFile) {
  sd::SaveStore::Save("QualityLevelIndex", 1);
  const std::string before = testsupport::ReadText(SaveFile());
  // The hook throws after the new contents are written to the temporary file and before it takes
  // the save's name, so the old file has not been touched.
  sd::SaveStore::Default().SetBeforeRenameHook([] { throw std::runtime_error("power cut"); });
  sd::SaveStore::Save("QualityLevelIndex", 2);
  EXPECT_TRUE(Traced("the save was not written (power cut)")) << TraceText();
  EXPECT_EQ(sd::SaveStore::Load("QualityLevelIndex", 0), 2) << "the value holds for this run";
  EXPECT_EQ(testsupport::ReadText(SaveFile()), before);
  EXPECT_FALSE(fs::exists(sd::TemporaryPathFor(SaveFile())));
  Restart();
  EXPECT_EQ(sd::SaveStore::Load("QualityLevelIndex", 0), 1);
  EXPECT_EQ(Errors(), 0);
}

// The save writer saves a growing counter and prints each value once saved; it is killed
// at random moments, about a hundred times. Each time, the file on disk must be a whole
// one, and hold at least the last value the writer printed: nothing committed is lost.
TEST_F(SaveTest, WritesKilledAtRandomMomentsLoseNothingCommitted) {
  // The harness's own engine is stopped first, so that the child process is the only one writing
  // to the folder.
  Stop();
  // The fixed seed repeats the same delays in each run, though the point a kill hits still depends
  // on timing.
  std::mt19937 random(10);
  std::uniform_int_distribution<int> delayUs(0, 4000);
  int last = 0;
  for (int kill = 0; kill < 100; ++kill) {
    int output[2];
    ASSERT_EQ(::pipe(output), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child sends its standard output into the pipe and becomes the writer. Code 127 is
    // reached only when execl fails, and _exit leaves without running the test process's own exit
    // handlers.
    if (child == 0) {
      ::dup2(output[1], STDOUT_FILENO);
      ::close(output[0]);
      ::close(output[1]);
      ::execl(SIXDOORS_SAVE_WRITER, SIXDOORS_SAVE_WRITER, Folder().c_str(), nullptr);
      ::_exit(127);
    }
    ::close(output[1]);
    std::string printed;
    char buffer[4096];
    // The first printed value: the writer has started and read the last run's file.
    while (printed.find('\n') == std::string::npos) {
      const ssize_t n = ::read(output[0], buffer, sizeof buffer);
      // The pipe ending before a whole line means the writer quit early; the checks after the kill
      // report it.
      if (n <= 0) break;
      printed.append(buffer, static_cast<size_t>(n));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // This collects what was printed before the kill. The read comes to an end because the parent
    // closed its own write end, so none is open once the child is dead.
    for (ssize_t n; (n = ::read(output[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, static_cast<size_t>(n));
    ::close(output[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself before kill " << kill << " (status " << status
                                     << ")";
    // The kill may cut the last number short, so only the last whole line counts. From "41\n42\n4"
    // the text taken starts after 41, and stoi stops at the line break and gives 42.
    const size_t end = printed.rfind('\n');
    ASSERT_NE(end, std::string::npos) << "the writer printed nothing before kill " << kill;
    const size_t start = printed.rfind('\n', end - 1);
    const int committed = std::stoi(printed.substr(start == std::string::npos ? 0 : start + 1));
    // Each writer carries on from the saved counter, so a value that did not grow would mean it
    // had not read the last file.
    ASSERT_GT(committed, last);

    // With exceptions turned off, broken JSON gives a discarded value, which is not an object, so
    // the next check fails with the file's text shown.
    const auto saved = nlohmann::json::parse(testsupport::ReadText(SaveFile()), nullptr, false);
    ASSERT_TRUE(saved.is_object()) << "after kill " << kill << ":\n" << testsupport::ReadText(SaveFile()).substr(0, 200);
    ASSERT_EQ(saved.value("payload", "").size(), 64u * 1024);
    // The file may be ahead of the output, since the kill can fall between a save and its print,
    // but it may never be behind.
    ASSERT_GE(saved.value("counter", -1), committed) << "after kill " << kill;
    last = saved.value("counter", -1);
    // A temporary file may be left by a kill, but only under its one fixed name. A .corrupt file
    // here would mean that a writer had found a damaged save.
    for (auto& entry : fs::directory_iterator(Folder())) {
      const std::string name = entry.path().filename();
      ASSERT_TRUE(name == "save.json" || entry.path() == sd::TemporaryPathFor(SaveFile()))
          << "after kill " << kill << ": " << name;
    }
  }
  Restart();
  EXPECT_EQ(sd::SaveStore::Load("counter", -1), last);
  EXPECT_EQ(Errors(), 0);
}

TEST(DataFolder, ComesFromTheConfigurationElseTheXdgDataHome) {
  struct Case {
    std::string dataDir, xdgDataHome, home, expected;
  };
  // The configured folder wins, then an absolute XDG_DATA_HOME. A relative or empty one is passed
  // over for HOME, and with nothing set the result is empty.
  const Case cases[] = {
      {"/data", "/xdg", "/home/ana", "/data"},
      {"", "/xdg", "/home/ana", "/xdg/sixdoors"},
      {"", "relative/xdg", "/home/ana", "/home/ana/.local/share/sixdoors"},
      {"", "", "/home/ana", "/home/ana/.local/share/sixdoors"},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    sd::EngineConfig config;
    config.dataDir = c.dataDir;
    // The environment is a function in the configuration, so the cases need not change the
    // variables of the test process.
    config.environment = [&](const std::string& name) -> std::optional<std::string> {
      if (name == "XDG_DATA_HOME") return c.xdgDataHome;
      if (name == "HOME") return c.home;
      return std::nullopt;
    };
    EXPECT_EQ(sd::DataFolder(config), c.expected) << c.dataDir << " | " << c.xdgDataHome << " | " << c.home;
  }
}

}  // namespace
}  // namespace savetest
