#pragma once
// The game's one gateway to usage analytics: starts the services at launch when the first
// scene switches analytics on, turns data collection on and off as the player consents,
// and offers the custom events. One manager serves the whole run.
#include <cstdint>
#include <string>

#include "engine/core/Reflection.h"
#include "engine/core/Sequence.h"

class AnalyticsManager : public sd::Component {
  SD_COMPONENT(AnalyticsManager)

 public:
  // The first manager of the run; later copies remove their object.
  static inline sd::Ref<AnalyticsManager> instance;

  // The analytics switch, set by the first scene; nothing in the code writes it.
  bool isAnalyticsEnabled = false;

  void Awake() override;
  void Start() override;

  bool GetIsAnalyticsEnabled();
  void UserConsentWasGiven_StartDataCollection();
  // Stops collection only if this run started it.
  void UserOptOut_StopDataCollection();

  // Runs the send test and records nothing.
  void SendEvent_TestEvent();
  void SendEvent_Section_Transition(int32_t LastSectionNumber);
  void SendEvent_Anomaly(std::string LastAnomaly, bool isGuessCorrect, float TimeSpentInSection);
  void Send_Event_EndGame_RetryOrQuit(bool hasPlayerRetried);

 private:
  // Whether an event may be sent now: analytics on and some network. A failed test drops
  // the event for good.
  bool CheckIfCanSendEventsAnalytics();
  sd::Sequence StartServices();

  // True once this manager started collection in this run; never stored.
  bool ConsentWasGiven = false;
};
