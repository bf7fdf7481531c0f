/*
 * Builds the record of a running research and turns it into JSON and back for the save store. Only
 * the two times and the id make the trip.
 */
#include "progression/ResearchData.h"

#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/save/SaveCodecs.h"

// A null research leaves the id empty.
ResearchData::ResearchData(engine::DateTime completion, const std::shared_ptr<SOResearch>& forResearch)
    : startedTime(engine::Engine::Current().clock().Now()),
      completionTime(completion),
      researchID(forResearch ? forResearch->researchID : std::string()) {}

nlohmann::ordered_json engine::SaveCodec<ResearchData>::Encode(const ResearchData& data) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["startedTime"] = engine::SaveCodec<engine::DateTime>::Encode(data.startedTime);
  json["completionTime"] = engine::SaveCodec<engine::DateTime>::Encode(data.completionTime);
  json["researchID"] = data.researchID;
  return json;
}

bool engine::SaveCodec<ResearchData>::Decode(const nlohmann::ordered_json& json, ResearchData& out) {
  if (!json.is_object() || !json.contains("startedTime") || !json.contains("completionTime") ||
      !json.contains("researchID"))
    return false;
  // Filled aside and moved over at the end, so a bad date halfway leaves `out` as it was. On
  // success the move also clears the research link that `out` held.
  ResearchData read;
  if (!engine::SaveCodec<engine::DateTime>::Decode(json["startedTime"], read.startedTime)) return false;
  if (!engine::SaveCodec<engine::DateTime>::Decode(json["completionTime"], read.completionTime)) return false;
  if (!engine::SaveCodec<std::string>::Decode(json["researchID"], read.researchID)) return false;
  out = std::move(read);
  return true;
}
