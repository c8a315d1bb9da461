#pragma once
// The analytics client, a stand-in of our own. While data collection is on, recorded
// events are kept and a flush appends them as JSON lines to analytics.jsonl in the data
// folder; while it is off, events are dropped. Stopping the collection drops what was
// not flushed yet. Every call is a `service` trace event
// with service "analytics".
#include <string>
#include <vector>

#include "engine/services/CustomEvent.h"
#include "engine/services/ServiceContext.h"

namespace sd {

class AnalyticsClient {
 public:
  // `dataDir` holds the events file; empty: the run keeps no data, and a flush says so.
  AnalyticsClient(const ServiceContext& context, std::string dataDir);

  void StartDataCollection();
  void StopDataCollection();
  void RecordEvent(const CustomEvent& event);
  // Writes the recorded events now.
  void Flush();
  // The address of the privacy policy, for the browser.
  const std::string& PrivacyUrl();

  // Where flushed events go; empty without a data folder.
  std::string eventsFile() const;

 private:
  void Trace(std::string_view call, std::vector<TraceField> args = {}) const {
    ctx_.Trace("analytics", call, std::move(args));
  }
  void Write(const std::string& path) const;

  ServiceContext ctx_;
  std::string dataDir_;
  bool collecting_ = false;
  std::vector<std::string> pending_;  // recorded events as their file lines
};

}  // namespace sd
