/*
 * Connects to the attribution service on the first frame and on each resume, but not when the
 * application pauses. Every connection first creates a client from the stored key, which is empty
 * without settings; with no attribution service nothing happens.
 */
#include "services/AttributionManager.h"

#include "engine/core/Engine.h"
#include "engine/services/AttributionService.h"
#include "engine/services/ServiceConfig.h"
#include "engine/services/Services.h"

std::string AttributionManager::ConfiguredKey() const {
  const auto& config = GetEngine().services().config;
  return config ? config->attributionApiKey : std::string();
}

void AttributionManager::OnCreate() { attributionClient = ConfiguredKey(); }

void AttributionManager::OnFirstFrame() {
  attributionClient = ConfiguredKey();
  AttributionConnect();
}

void AttributionManager::OnApplicationPause(bool paused) {
  if (!paused) AttributionConnect();
}

void AttributionManager::AttributionConnect() {
  engine::AttributionService* attribution = GetEngine().services().attribution.get();
  if (!attribution) return;
  attribution->CreateClient(attributionClient);
  attribution->Connect();
}
