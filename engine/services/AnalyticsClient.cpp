/*
 * Turns events into JSON lines in memory and appends them to the events file on a flush.
 * RecordEvent fills pending_ only while collecting; Flush empties it whether or not the write
 * succeeded, so a failed batch is not retried.
 */
#include "engine/services/AnalyticsClient.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/services/ServiceOptions.h"

namespace sd {

namespace fs = std::filesystem;

AnalyticsClient::AnalyticsClient(const ServiceContext& context, std::string dataDir)
    : ctx_(context), dataDir_(std::move(dataDir)) {}

std::string AnalyticsClient::eventsFile() const {
  return dataDir_.empty() ? std::string() : (fs::path(dataDir_) / "analytics.jsonl").string();
}

void AnalyticsClient::StartDataCollection() {
  Trace("StartDataCollection");
  collecting_ = true;
}

void AnalyticsClient::StopDataCollection() {
  // Counted before the clear below, or the trace would report 0.
  Trace("StopDataCollection", {{"dropped", pending_.size()}});
  collecting_ = false;
  pending_.clear();
}

void AnalyticsClient::RecordEvent(const CustomEvent& event) {
  TraceJson parameters = event.ParametersJson();
  // Traced before the test, with a copy of the parameters, so a dropped event still shows up, with
  // kept false.
  Trace("RecordEvent", {{"name", event.name()}, {"parameters", parameters}, {"kept", collecting_}});
  if (!collecting_) return;
  std::string line;
  sd::Trace::WriteValue(line, TraceJson{{"event", event.name()}, {"parameters", std::move(parameters)}});
  pending_.push_back(std::move(line));
}

void AnalyticsClient::Flush() {
  Trace("Flush", {{"events", pending_.size()}});
  if (pending_.empty()) return;
  const std::string path = eventsFile();
  if (path.empty())
    ctx_.engine.Log(LogLevel::Warning, "analytics: no data folder, " + std::to_string(pending_.size()) + " events not written");
  else
    Write(path);
  pending_.clear();
}

void AnalyticsClient::Write(const std::string& path) const {
  std::error_code ec;
  // A failure here does not stop the write: the stream's state decides, and ec only adds detail to
  // the message.
  fs::create_directories(fs::path(path).parent_path(), ec);
  std::ofstream out(path, std::ios::app | std::ios::binary);
  for (const std::string& line : pending_) out << line << '\n';
  // Buffered output may fail only when flushed, so the state is tested after this.
  out.flush();
  if (!out)
    ctx_.engine.Log(LogLevel::Error, "analytics: could not write " + path + (ec ? ": " + ec.message() : std::string()));
}

const std::string& AnalyticsClient::PrivacyUrl() {
  Trace("PrivacyUrl", {{"result", ctx_.options.privacyUrl}});
  return ctx_.options.privacyUrl;
}

}  // namespace sd
