#pragma once
#include "engine/services/ServiceConfig.h"
#include "engine/services/Services.h"

namespace engine {

// Local stand-ins for the desktop build: no network, nothing secret logged.
//   ads          Initialise and loads succeed a frame later (a load with no unit id fails);
//                Show plays a pretend ad at once: displayed, (reward,) hidden; no revenue.
//   analytics    writes the event name and parameter names (never values) to the engine log.
//   attribution  accepts the client and the connect; does nothing else.
//   offerwall    connected, with no offers: content is never ready; a balance query answers 0 a
//                frame later.
//   storeReview  both steps succeed a frame later without showing anything.
//   social       does nothing.
//   device       deviceIdOverride if set, else an id hashed from this machine's id; version "0.1.0"
//                (or STAGEFRONT_VERSION if the build defines it).
// Callbacks wait in services.callbacks until it is delivered (ServiceDeliverySystem).
Services MakeDesktopServices(const ServiceConfig& config);

}  // namespace engine
