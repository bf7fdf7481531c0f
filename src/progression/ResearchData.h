#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/DateTime.h"
#include "engine/save/SaveCodec.h"
#include "progression/SOResearch.h"

// The content of one busy lab slot: when it started, when it is complete (local clock) and which
// research runs there.
class ResearchData {
 public:
  engine::DateTime startedTime;
  engine::DateTime completionTime;
  std::string researchID;
  // Found again by researchID whenever a record is made or loaded; never taken from the store. Null
  // for an id the database does not hold: such a slot never completes and counts as free.
  std::shared_ptr<SOResearch> research;

  ResearchData() = default;  // a stored record read back
  // Started now (the engine's clock); `research` is left unset, as the manager looks it up by id.
  ResearchData(engine::DateTime completion, const std::shared_ptr<SOResearch>& forResearch);
  ResearchData(engine::DateTime started, engine::DateTime completion, std::string id)
      : startedTime(started), completionTime(completion), researchID(std::move(id)) {}

  void SetResearch(std::shared_ptr<SOResearch> value) { research = std::move(value); }
};

// Stored as {"startedTime", "completionTime", "researchID"}; all three are needed to read one.
template <>
struct engine::SaveCodec<ResearchData> {
  static const char* TypeName() { return "ResearchData"; }
  static nlohmann::ordered_json Encode(const ResearchData& data);
  static bool Decode(const nlohmann::ordered_json& json, ResearchData& out);
};
