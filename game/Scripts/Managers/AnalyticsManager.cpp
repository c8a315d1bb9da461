/*
 * Awake settles which manager serves the run, and Start launches the services without blocking.
 * Each method that records an event first passes the same test, then builds the event and hands it
 * to the analytics client. Consent is handled apart from this, by a pair of methods that share the
 * ConsentWasGiven flag.
 */
#include "game/Scripts/Managers/AnalyticsManager.h"

#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/services/CustomEvent.h"
#include "engine/services/Services.h"

void AnalyticsManager::Reflect(sd::TypeBuilder<AnalyticsManager>& t) {
  t.field("isAnalyticsEnabled", &AnalyticsManager::isAnalyticsEnabled)
      .state("ConsentWasGiven", &AnalyticsManager::ConsentWasGiven)
      .op("GetIsAnalyticsEnabled", &AnalyticsManager::GetIsAnalyticsEnabled)
      .op("UserConsentWasGiven_StartDataCollection", &AnalyticsManager::UserConsentWasGiven_StartDataCollection)
      .op("UserOptOut_StopDataCollection", &AnalyticsManager::UserOptOut_StopDataCollection)
      .op("SendEvent_TestEvent", &AnalyticsManager::SendEvent_TestEvent)
      .op("SendEvent_Section_Transition", &AnalyticsManager::SendEvent_Section_Transition)
      .op("Send_Event_EndGame_RetryOrQuit", &AnalyticsManager::Send_Event_EndGame_RetryOrQuit);
}

void AnalyticsManager::Awake() {
  if (instance.alive()) {
    sd::Destroy(gameObject());
    // Leaves before the lines below, so the copy never replaces the first manager's reference.
    return;
  }
  instance = sd::Ref<AnalyticsManager>(this, life());
  sd::DontDestroyOnLoad(gameObject());
}

void AnalyticsManager::Start() {
  // With analytics off the services are never started in this run.
  if (isAnalyticsEnabled) StartSequence(StartServices());
}

sd::Sequence AnalyticsManager::StartServices() {
  // The operation is held in the sequence while it is awaited, so Start returns at once and the
  // launch finishes over later frames.
  const sd::AsyncOperation<> start = engine().module<sd::Services>().core().StartAsync();
  co_await start.Wait();
}

bool AnalyticsManager::GetIsAnalyticsEnabled() { return isAnalyticsEnabled; }

void AnalyticsManager::UserConsentWasGiven_StartDataCollection() {
  engine().module<sd::Services>().analytics().StartDataCollection();
  ConsentWasGiven = true;
}

void AnalyticsManager::UserOptOut_StopDataCollection() {
  // The flag makes this safe to repeat: an opt-out with no consent before it does nothing, and
  // neither does a second one in a row.
  if (!ConsentWasGiven) return;
  engine().module<sd::Services>().analytics().StopDataCollection();
  ConsentWasGiven = false;
}

bool AnalyticsManager::CheckIfCanSendEventsAnalytics() {
  // Checked afresh at every call, so events resume when the network returns. With analytics off
  // the network is not even asked.
  return isAnalyticsEnabled && sd::Device::reachability() != sd::NetworkReachability::None;
}

void AnalyticsManager::SendEvent_TestEvent() { CheckIfCanSendEventsAnalytics(); }

void AnalyticsManager::SendEvent_Section_Transition(int32_t LastSectionNumber) {
  if (!CheckIfCanSendEventsAnalytics()) return;
  sd::CustomEvent event("QX_Section_Transition");
  event.AddInt("QX_LastSectionNumber", LastSectionNumber);
  // Recorded without a flush, unlike the two events below, so the time of sending is left to the
  // client.
  engine().module<sd::Services>().analytics().RecordEvent(event);
}

// Unlike the other send methods, this one is not registered in Reflect, so it cannot be found
// there by name.
void AnalyticsManager::SendEvent_Anomaly(std::string LastAnomaly, bool isGuessCorrect, float TimeSpentInSection) {
  if (!CheckIfCanSendEventsAnalytics()) return;
  // The anomaly's name becomes part of the event's name: "Door" would give "QX_Door". Each anomaly
  // is therefore an event of its own, and renaming one splits its figures.
  sd::CustomEvent event("QX_" + LastAnomaly);
  event.AddBool("QX_isGuessCorrect", isGuessCorrect).AddFloat("QX_TimeSpentInSection", TimeSpentInSection);
  sd::AnalyticsClient& client = engine().module<sd::Services>().analytics();
  client.RecordEvent(event);
  // Asks the client to send what it holds now, rather than wait for its own next upload.
  client.Flush();
}

void AnalyticsManager::Send_Event_EndGame_RetryOrQuit(bool hasPlayerRetried) {
  if (!CheckIfCanSendEventsAnalytics()) return;
  sd::CustomEvent event("QX_EndGame_RetryOrQuit");
  event.AddBool("hasPlayerRetried", hasPlayerRetried);
  sd::AnalyticsClient& client = engine().module<sd::Services>().analytics();
  client.RecordEvent(event);
  // Flushed at once, because a player who quits may leave no later chance to send it.
  client.Flush();
}

SD_REGISTER_COMPONENT(AnalyticsManager)
