#pragma once
#include <string>

namespace engine {

// Install attribution: a client made for an API key, then connected (at start and on every resume).
class AttributionService {
 public:
  virtual ~AttributionService() = default;
  virtual void CreateClient(const std::string& apiKey) = 0;
  virtual void Connect() = 0;
};

}  // namespace engine
