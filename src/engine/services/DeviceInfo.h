#pragma once
#include <string>

namespace engine {

class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;
  // Stable for this device and install.
  virtual std::string UniqueIdentifier() const = 0;
  // The version text without a prefix, e.g. "0.1.0".
  virtual std::string ApplicationVersion() const = 0;
};

}  // namespace engine
