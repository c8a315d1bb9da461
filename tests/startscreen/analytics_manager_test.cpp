// The analytics manager of the real start screen: the services' start, the collection
// switch, the custom events with their parameters and flushes, and what the switch and the
// network drop. Calls come from code, as the game's own callers would make them.
#include <fstream>

#include "game/Scripts/Managers/AdmobManager.h"
#include "game/Scripts/Managers/AnalyticsManager.h"
#include "tests/startscreen/StartScreenTest.h"

namespace startscreentest {
namespace {

using Json = sd::Json;

// Starts a run whose dialog was already answered and hands back the manager of that run. Each
// Manager() call begins another run, so a reference from an earlier call must not be used after
// it; the loops below fetch it afresh.
class AnalyticsManagerTest : public StartScreenTest {
 protected:
  // A later launch, so that no dialog comes between.
  AnalyticsManager& Manager(sd::NetworkReachability network = sd::NetworkReachability::Local) {
    Launch launch;
    launch.AnsweredBefore();
    launch.network = network;
    Begin(launch);
    Frames(3);
    // Leaves the launch's own StartServices and ServicesStarted calls out of later queries, which
    // lets the tests compare whole call lists.
    Mark();
    return *AnalyticsManager::instance;
  }
};

// The parameters are a JSON array, so their order counts in the comparison as well as their names,
// types and values.
Json Record(const std::string& name, Json parameters, bool kept = true) {
  return {{"service", "analytics"}, {"call", "RecordEvent"}, {"name", name}, {"parameters", parameters}, {"kept", kept}};
}
// The count is the number of events the flush carries, so Flush(1) after a single send means that
// one event.
Json Flush(int events) { return {{"service", "analytics"}, {"call", "Flush"}, {"events", events}}; }

TEST_F(AnalyticsManagerTest, EachSenderRecordsItsEventWithItsParametersInOrderAndTwoFlush) {
  struct Case {
    std::string what;
    std::function<void(AnalyticsManager&)> send;
    std::vector<Json> calls;
  };
  // The section event is recorded without a flush, while the anomaly and retry events flush at
  // once. An empty anomaly name still records, as plain "QX_", and the test event makes no
  // analytics call. The floats 12.5 and 0.25 are exact in binary, so they compare equal after
  // widening to double.
  const std::vector<Case> cases = {
      {"section", [](AnalyticsManager& m) { m.SendEvent_Section_Transition(7); },
       {Record("QX_Section_Transition", Json::array({{{"name", "QX_LastSectionNumber"}, {"int", 7}}}))}},
      {"anomaly", [](AnalyticsManager& m) { m.SendEvent_Anomaly("Door", true, 12.5f); },
       {Record("QX_Door", Json::array({{{"name", "QX_isGuessCorrect"}, {"bool", true}},
                                       {{"name", "QX_TimeSpentInSection"}, {"float", 12.5}}})),
        Flush(1)}},
      {"anomaly without a name", [](AnalyticsManager& m) { m.SendEvent_Anomaly("", false, 0.25f); },
       {Record("QX_", Json::array({{{"name", "QX_isGuessCorrect"}, {"bool", false}},
                                   {{"name", "QX_TimeSpentInSection"}, {"float", 0.25}}})),
        Flush(1)}},
      {"retry or quit", [](AnalyticsManager& m) { m.Send_Event_EndGame_RetryOrQuit(true); },
       {Record("QX_EndGame_RetryOrQuit", Json::array({{{"name", "hasPlayerRetried"}, {"bool", true}}})), Flush(1)}},
      {"test event", [](AnalyticsManager& m) { m.SendEvent_TestEvent(); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnalyticsManager& manager = Manager();
    manager.UserConsentWasGiven_StartDataCollection();
    // Collection has to be started before sending; marking again drops that StartDataCollection
    // call from the list compared below.
    Mark();
    c.send(manager);
    EXPECT_EQ(ServiceEvents("analytics"), c.calls);
  }
}

TEST_F(AnalyticsManagerTest, FlushedEventsReachTheEventsFile) {
  AnalyticsManager& manager = Manager();
  manager.UserConsentWasGiven_StartDataCollection();
  // This send does not flush, so the event waits until the retry event below flushes. Both then
  // reach the file in the order sent, one JSON object per line.
  manager.SendEvent_Section_Transition(3);
  manager.Send_Event_EndGame_RetryOrQuit(false);
  std::ifstream file(dataDir() / "analytics.jsonl");
  std::string first, second;
  ASSERT_TRUE(std::getline(file, first) && std::getline(file, second));
  EXPECT_EQ(Json::parse(first)["event"], "QX_Section_Transition");
  EXPECT_EQ(Json::parse(second)["event"], "QX_EndGame_RetryOrQuit");
}

TEST_F(AnalyticsManagerTest, WithAnalyticsOffTheServicesNeverStartAndNothingIsAskedOrRecorded) {
  Launch launch;  // a first launch: the switch alone keeps the dialog away
  Begin(launch);
  // Begin runs no frame, so the switch is off before the first one. Set later, it could miss the
  // services' start.
  AnalyticsManager::instance->isAnalyticsEnabled = false;
  RunToMenu();
  EXPECT_TRUE(CanvasSwitched(kDialog, true).empty());
  // Fetched again after the menu has loaded, which also shows that the manager outlives the start
  // scene.
  AnalyticsManager& manager = *AnalyticsManager::instance;
  EXPECT_FALSE(manager.GetIsAnalyticsEnabled());
  manager.SendEvent_Section_Transition(1);
  manager.SendEvent_Anomaly("Door", true, 1);
  manager.Send_Event_EndGame_RetryOrQuit(false);
  // There was no Mark in this run, so the list covers it from the first frame. The streamed
  // front() is evaluated only if the check fails, when the list has an element.
  EXPECT_TRUE(ServiceEvents("analytics").empty()) << ServiceEvents("analytics").front().dump();
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(AnalyticsManagerTest, WithoutANetworkEventsAreDroppedSilentlyAndNeverSentLater) {
  AnalyticsManager& manager = Manager(sd::NetworkReachability::None);
  manager.UserConsentWasGiven_StartDataCollection();
  manager.SendEvent_Section_Transition(1);
  manager.SendEvent_Anomaly("Door", true, 1);
  manager.Send_Event_EndGame_RetryOrQuit(true);
  // One second at 60 frames per second, time for a queued event to show up if one had been kept.
  Frames(60);
  // Starting collection does not depend on the network; the three sends leave no record and no
  // flush.
  EXPECT_EQ(ServiceCalls("analytics"), std::vector<std::string>{"StartDataCollection"});
  // Silently: nothing in the log but the menu's options reporting their default quality.
  for (const sd::TraceJson& line : Events("log"))
    EXPECT_EQ(line["text"].get<std::string>().rfind("OptionsManager : Memory is", 0), 0u) << line.dump();

  // Either network passes the test.
  for (auto network : {sd::NetworkReachability::Carrier, sd::NetworkReachability::Local}) {
    // This begins a new run and leaves the outer manager reference behind, so the next line goes
    // through instance. The count of one is therefore per network.
    Manager(network).UserConsentWasGiven_StartDataCollection();
    AnalyticsManager::instance->SendEvent_Section_Transition(2);
    EXPECT_EQ(Events("service", {{"service", "analytics"}, {"call", "RecordEvent"}}).size(), 1u);
  }
}

TEST_F(AnalyticsManagerTest, OptingOutStopsOnlyACollectionThisRunStarted) {
  AnalyticsManager& manager = Manager();
  manager.UserOptOut_StopDataCollection();
  EXPECT_TRUE(ServiceCalls("analytics").empty());
  manager.UserConsentWasGiven_StartDataCollection();
  manager.UserConsentWasGiven_StartDataCollection();
  manager.UserOptOut_StopDataCollection();
  manager.UserOptOut_StopDataCollection();
  // The first opt-out finds no collection and makes no call. The two consents each pass a start
  // on, the next opt-out stops the collection, and the last finds nothing running: two starts, one
  // stop.
  EXPECT_EQ(ServiceCalls("analytics"), (std::vector<std::string>{"StartDataCollection", "StartDataCollection", "StopDataCollection"}));
}

TEST_F(AnalyticsManagerTest, LaterCopiesLeaveTheFirstManagersInPlace) {
  Manager();
  AnalyticsManager* first = AnalyticsManager::instance.get();
  AdmobManager* firstAds = AdmobManager::instance.get();
  // The new object's reference is not kept, since the object is gone after the frame. The ads
  // object is looked up again by name for the same reason: the checks must see what is left after
  // removal.
  engine().CreateObject("LaterAnalytics").AddComponent<AnalyticsManager>();
  sd::GameObject& laterAds = engine().CreateObject("LaterAds");
  laterAds.AddComponent<AdmobManager>();
  Frame();
  EXPECT_EQ(AnalyticsManager::instance.get(), first);
  EXPECT_TRUE(first->isAnalyticsEnabled);
  EXPECT_EQ(engine().Find("LaterAnalytics"), nullptr);  // the analytics copy takes its object
  EXPECT_EQ(AdmobManager::instance.get(), firstAds);
  ASSERT_NE(engine().Find("LaterAds"), nullptr);         // the ads copy only itself
  EXPECT_EQ(engine().Find("LaterAds")->GetComponent<AdmobManager>(), nullptr);
}

}  // namespace
}  // namespace startscreentest
