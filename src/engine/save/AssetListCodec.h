#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/AssetRegistry.h"
#include "engine/platform/Log.h"
#include "engine/save/SaveStore.h"

// A list of asset references is stored as the list of their ids ("list<string>", the same form as a
// plain list of id strings) and read back through the asset registry:
//   store.Save("damage-challenge-rewards", rewards);                  // ids, in order
//   rewards = LoadAssetList<SOPlayerReward>(store, "damage-challenge-rewards", assets, log);
// An id the registry no longer knows (an asset removed from the data) is skipped with one warning
// line naming the key and the id; the other entries load as saved.
namespace engine {

namespace save_detail {
// What decoding an asset list needs besides the JSON: set by LoadAssetList around one Load.
struct AssetListScope {
  const AssetRegistry* assets = nullptr;
  std::vector<std::string> unknownIds;
};
inline thread_local AssetListScope* assetListScope = nullptr;
}  // namespace save_detail

template <class T>
requires std::is_base_of_v<Asset, T>
struct SaveCodec<std::vector<std::shared_ptr<T>>> {
  static const char* TypeName() { return "list<string>"; }
  static nlohmann::ordered_json Encode(const std::vector<std::shared_ptr<T>>& list) {
    auto j = nlohmann::ordered_json::array();
    for (const auto& asset : list)
      if (asset) j.push_back(asset->id);  // an empty slot has no identity to keep
    return j;
  }
  // Only inside LoadAssetList: outside it there is no registry to resolve ids, so it fails and the
  // caller gets its default.
  static bool Decode(const nlohmann::ordered_json& j, std::vector<std::shared_ptr<T>>& out) {
    save_detail::AssetListScope* scope = save_detail::assetListScope;
    if (!scope || !scope->assets || !j.is_array()) return false;
    std::vector<std::shared_ptr<T>> result;
    std::vector<std::string> unknown;
    for (const auto& e : j) {
      if (!e.is_string()) return false;
      const auto& id = e.get_ref<const std::string&>();
      if (auto asset = scope->assets->Find<T>(id)) {
        result.push_back(std::move(asset));
      } else {
        unknown.push_back(id);
      }
    }
    out = std::move(result);
    scope->unknownIds = std::move(unknown);
    return true;
  }
};

// The asset list saved under `key`, ids resolved as T (a base kind finds every kind declared under
// it); `fallback` when the key is missing or not a list of ids. One warning line per unknown id.
template <class T>
std::vector<std::shared_ptr<T>> LoadAssetList(SaveStore& store, std::string_view key, const AssetRegistry& assets,
                                              Log& log, const std::vector<std::shared_ptr<T>>& fallback = {}) {
  save_detail::AssetListScope scope{&assets, {}};
  save_detail::AssetListScope* outer = save_detail::assetListScope;
  save_detail::assetListScope = &scope;
  std::vector<std::shared_ptr<T>> list;
  try {
    list = store.Load(key, fallback);
  } catch (...) {
    save_detail::assetListScope = outer;
    throw;
  }
  save_detail::assetListScope = outer;
  for (const std::string& id : scope.unknownIds)
    log.Warning("save key \"" + std::string(key) + "\": unknown asset id \"" + id + "\" skipped");
  return list;
}

}  // namespace engine
