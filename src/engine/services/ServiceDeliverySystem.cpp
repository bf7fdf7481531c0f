#include "engine/services/ServiceDeliverySystem.h"

#include "engine/services/CallbackQueue.h"
#include "engine/services/Services.h"

namespace engine {

void ServiceDeliverySystem::Tick(Engine& engine) {
  // Hold a reference: a callback may replace the services while the queue is running.
  if (const std::shared_ptr<CallbackQueue> queue = engine.services().callbacks) queue->Deliver();
}

}  // namespace engine
