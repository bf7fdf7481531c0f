#pragma once

namespace engine {

// The platform's social client (sign-in, achievements); the game only starts it.
class SocialPlatformService {
 public:
  virtual ~SocialPlatformService() = default;
  virtual void Initialise() = 0;
};

}  // namespace engine
