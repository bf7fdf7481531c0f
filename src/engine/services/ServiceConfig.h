#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A settings file that cannot be used. what() is one line naming the file; it never contains a
// setting's value.
struct ServiceConfigError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Keys and ids of the outside services, read from the JSON settings file given with --config:
//   { "adSdkKey": "...", "rewardedAdUnitId": "...", "interstitialAdUnitId": "...",
//     "attributionApiKey": "...", "offerwallAppKey": "...", "deviceIdOverride": "..." }
// Every member is optional and must be a string; an empty string counts as not set; an unknown
// member is an error (a misspelt key would otherwise switch a service off without a word).
// The values are secrets: never log or show them. Describe() says which are set.
struct ServiceConfig {
  std::string adSdkKey;
  std::string rewardedAdUnitId;
  std::string interstitialAdUnitId;
  std::string attributionApiKey;
  std::string offerwallAppKey;
  std::string deviceIdOverride;

  // A missing file gives the empty config; an unreadable or malformed one throws ServiceConfigError.
  static ServiceConfig LoadFile(const std::string& path);
  // `label` names the source in error messages.
  static ServiceConfig FromText(const std::string& label, const std::string& text);

  // "adSdkKey: set, rewardedAdUnitId: not set, ..." (no values).
  std::string Describe() const;
};

}  // namespace engine
