/*
 * Follows analytics events from recording to the events file, and checks the start of the services
 * and the privacy address around them. An event passes two gates: collection must be on when it is
 * recorded, and a flush must come before collection stops. The tests therefore depend on the order
 * of start, record, flush and stop calls, and read the file back to see which events got through.
 * Two further tests make the write impossible, once for want of a folder and once because a file
 * blocks it.
 */
#include <fstream>

#include "tests/services/ServicesFixture.h"

namespace servicestest {
namespace {

class AnalyticsTest : public ServicesTest {
 protected:
  // Reads the whole file anew, one event per line. A file that does not exist yields an empty
  // list, so tests that care about the difference check for existence themselves.
  std::vector<std::string> FileLines() const {
    std::vector<std::string> lines;
    std::ifstream in(services->analytics().eventsFile());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // The number serves as a label that tells which of several recorded events reached the file.
  static sd::CustomEvent Section(int number) { return sd::CustomEvent("QX_Section_Transition").AddInt("QX_LastSectionNumber", number); }
};

TEST_F(AnalyticsTest, ServicesStartCompletesAfterTheSetFrames) {
  for (int frames : {1, 4}) {
    SCOPED_TRACE(frames);
    sd::ServiceOptions options;
    options.analyticsStartFrames = frames;
    Start(options);
    sd::AsyncOperation<> start = services->core().StartAsync();
    EXPECT_FALSE(start.done());
    // Asking for the result too early throws instead of waiting.
    EXPECT_THROW(start.result(), std::logic_error);
    // Stops one frame short: with 1 this runs no frame, with 4 it runs three, and the single frame
    // after it must complete the start.
    Frames(frames - 1);
    EXPECT_FALSE(start.done());
    Frames(1);
    EXPECT_TRUE(start.done());
  }
}

TEST_F(AnalyticsTest, EventsReachTheFileOnFlushOnlyWhileCollectionIsOn) {
  Start();
  sd::AnalyticsClient& client = services->analytics();
  client.RecordEvent(Section(1));
  client.Flush();
  EXPECT_FALSE(std::filesystem::exists(client.eventsFile())) << "recorded before consent: dropped";

  client.StartDataCollection();
  client.RecordEvent(Section(2));
  client.RecordEvent(Section(3));
  EXPECT_FALSE(std::filesystem::exists(client.eventsFile())) << "nothing is written before a flush";
  client.Flush();
  EXPECT_EQ(FileLines().size(), 2u);

  client.RecordEvent(Section(4));
  // Section 4 was recorded while collection was on, but it is still unflushed and is lost here;
  // section 5 then arrives while collection is off.
  client.StopDataCollection();
  client.Flush();
  client.RecordEvent(Section(5));
  client.Flush();
  EXPECT_EQ(FileLines().size(), 2u) << "stopping drops what was not flushed, and nothing after it is kept";

  client.StartDataCollection();
  client.RecordEvent(Section(6));
  client.Flush();
  const auto lines = FileLines();
  ASSERT_EQ(lines.size(), 3u) << "a flush appends";
  // The third line is section 6, so restarting collection did not bring back 4 or 5.
  EXPECT_EQ(lines[2], R"({"event":"QX_Section_Transition","parameters":[{"name":"QX_LastSectionNumber","int":6}]})");
}

TEST_F(AnalyticsTest, ParametersKeepTheirTypeAndOrder) {
  Start();
  sd::AnalyticsClient& client = services->analytics();
  client.StartDataCollection();
  client.RecordEvent(sd::CustomEvent("QX_").AddBool("QX_isGuessCorrect", false).AddFloat("QX_TimeSpentInSection", 2.0f).AddInt("n", -7));
  client.Flush();
  // The type is carried by the member name: 2.0f is written as a bare 2, and only "float" sets it
  // apart from an integer.
  EXPECT_EQ(FileLines(), std::vector<std::string>{R"({"event":"QX_","parameters":[{"name":"QX_isGuessCorrect","bool":false},)"
                                                  R"({"name":"QX_TimeSpentInSection","float":2},{"name":"n","int":-7}]})"});
  // Entry 0 is the StartDataCollection call.
  auto recorded = ServiceEvents("analytics").at(1);
  EXPECT_EQ(recorded["call"], "RecordEvent");
  EXPECT_EQ(recorded["parameters"][1], (sd::Json{{"name", "QX_TimeSpentInSection"}, {"float", 2}}));
}

TEST_F(AnalyticsTest, WithoutADataFolderAFlushWarnsAndGoesOn) {
  Start({}, /*withDataDir=*/false);
  sd::AnalyticsClient& client = services->analytics();
  client.StartDataCollection();
  client.RecordEvent(Section(1));
  client.Flush();
  EXPECT_TRUE(client.eventsFile().empty());
  // The count in the warning is the number of events the flush could not write, here the one
  // recorded above.
  EXPECT_NE(TraceText().find("no data folder, 1 events not written"), std::string::npos);
  EXPECT_EQ(engine().errorCount(), 0);
}

TEST_F(AnalyticsTest, AnUnwritableDataFolderIsAnErrorLineNamingTheFile) {
  Start();
  // A plain file now occupies the folder's path, so the folder cannot be made. The temporary
  // stream closes at the end of this statement, before the flush. It relies on nothing having
  // created the folder yet.
  std::ofstream(dataFolder.string()) << "a file where the folder should be";
  sd::AnalyticsClient& client = services->analytics();
  client.StartDataCollection();
  client.RecordEvent(Section(1));
  client.Flush();
  EXPECT_EQ(engine().errorCount(), 1);
  EXPECT_NE(TraceText().find("could not write " + client.eventsFile()), std::string::npos);
}

TEST_F(AnalyticsTest, PrivacyAddressHasADefaultAndTakesTheOption) {
  Start();
  EXPECT_EQ(services->analytics().PrivacyUrl(), sd::kDefaultPrivacyUrl);
  sd::ServiceOptions options;
  options.privacyUrl = "https://example.org/policy?lang=en#top";
  // Starting again replaces the engine and sets the services pointer anew, so a reference taken
  // before this line must not be used after it.
  Start(options);
  EXPECT_EQ(services->analytics().PrivacyUrl(), options.privacyUrl);
}

// CheckPrivacyUrl returns an empty string for an address it accepts and a non-empty one otherwise.
TEST(PrivacyUrlCheck, OnlyPlainWebAddressesPass) {
  for (const char* url : {"https://example.com/privacy", "http://example.com", "https://a.b/c?d=e&f=g#h"})
    EXPECT_EQ(sd::CheckPrivacyUrl(url), "") << url;
  // Refused here are a missing or different scheme, a missing host, and a space, backquote, double
  // quote or line break anywhere in the address.
  for (const char* url : {"", "example.com", "file:///etc/passwd", "https://", "https://a b", "https://a`reboot`",
                          "https://a/\"b", "javascript:alert(1)", "https://a\n"})
    EXPECT_NE(sd::CheckPrivacyUrl(url), "") << url;
}

}  // namespace
}  // namespace servicestest
