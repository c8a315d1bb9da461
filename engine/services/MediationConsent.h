#pragma once
// The mediated video-ad network's consent metadata: boolean entries by key, such as
// "gdpr.consent" and "privacy.consent". Every call is a `service` trace event with
// service "mediation".
#include <map>
#include <optional>
#include <string>

#include "engine/services/ServiceContext.h"

namespace sd {

class MediationConsent {
 public:
  explicit MediationConsent(const ServiceContext& context) : ctx_(context) {}

  void SetConsentMetaData(const std::string& key, bool value);
  // What the network was last told under `key`; nothing when never told.
  std::optional<bool> metaData(const std::string& key) const;

 private:
  ServiceContext ctx_;
  std::map<std::string, bool> entries_;
};

}  // namespace sd
