#pragma once
// The outside services as one engine module: the ads kit, the ad network's consent
// interface, the mediated network's consent metadata, the services core, the analytics
// client and the store review. Stand-ins of our own, whose behaviour each run sets
// through ServiceOptions; their answers arrive at the start of later frames.
//
//   engine().module<sd::Services>().ads().Initialize();
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/AdConsent.h"
#include "engine/services/AdsKit.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/services/FrameQueue.h"
#include "engine/services/MediationConsent.h"
#include "engine/services/ServiceCards.h"
#include "engine/services/ServiceOptions.h"
#include "engine/services/ServicesCore.h"
#include "engine/services/StoreReview.h"

namespace sd {

class Services : public EngineModule {
 public:
  // Analytics events go to the engine's data folder (EngineConfig::dataDir).
  Services(Engine& engine, ServiceOptions options);
  AdsKit& ads() { return ads_; }
  AdConsent& consent() { return consent_; }
  MediationConsent& mediation() { return mediation_; }
  ServicesCore& core() { return core_; }
  AnalyticsClient& analytics() { return analytics_; }
  StoreReview& review() { return review_; }
  const ServiceOptions& options() const { return options_; }

  // The cards over the game, for the desktop to draw and the player to close.
  std::vector<OpenCard> cards() const { return cards_.open(); }
  bool CloseCard(int id) { return cards_.Close(id); }

  void OnFrameBegin() override { queue_.RunDue(); }

 private:
  ServiceOptions options_;
  FrameQueue queue_;
  ServiceCards cards_;
  ServiceContext context_;
  AdsKit ads_;
  AdConsent consent_;
  MediationConsent mediation_;
  ServicesCore core_;
  AnalyticsClient analytics_;
  StoreReview review_;
};

}  // namespace sd
