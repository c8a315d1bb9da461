/*
 * Keeps the last value set under each key and traces each set but not the reads; a key never set
 * reads as nullopt, distinct from false.
 */
#include "engine/services/MediationConsent.h"


namespace sd {

void MediationConsent::SetConsentMetaData(const std::string& key, bool value) {
  ctx_.Trace("mediation", "SetConsentMetaData", {{"key", key}, {"value", value}});
  entries_[key] = value;
}

std::optional<bool> MediationConsent::metaData(const std::string& key) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

}  // namespace sd
