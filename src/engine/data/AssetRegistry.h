#pragma once
#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/event/Box.h"

namespace engine {

// A designer data asset: a shared object with a stable id, loaded once per application run and kept
// across scene loads. Run-time state stored on an asset survives scene loads on purpose.
class Asset : public Boxable {
 public:
  std::string id;
};

struct AssetError : std::logic_error {
  using std::logic_error::logic_error;
};

// All assets of this run, by kind and id. An asset is found through its own kind and through every
// base kind its kind declares, so a list of rewards of many kinds is read by id through the reward
// base:
//   assets.DeclareBases<SOPlayerGemReward, SOPlayerCurrencyReward, SOPlayerReward>();
//   assets.Add(gemReward);                                   // id "gems_40"
//   assets.Find<SOPlayerReward>("gems_40");                  // the gem reward
// Ids are unique within a base kind: two assets of different kinds under one base with the same id
// is an AssetError when the second is added.
class AssetRegistry {
 public:
  template <class T>
  std::shared_ptr<T> Find(std::string_view id) const {
    auto it = assets_.find(Key{std::type_index(typeid(T)), std::string(id)});
    return it == assets_.end() ? nullptr : std::static_pointer_cast<T>(it->second);
  }
  // Every asset found as T, in id order.
  template <class T>
  std::vector<std::shared_ptr<T>> All() const {
    std::vector<std::shared_ptr<T>> out;
    const std::type_index type(typeid(T));
    for (auto it = assets_.lower_bound(Key{type, ""}); it != assets_.end() && it->first.type == type; ++it)
      out.push_back(std::static_pointer_cast<T>(it->second));
    return out;
  }
  // One instance per (kind, id): created empty on first use.
  template <class T>
  std::shared_ptr<T> GetOrCreate(std::string_view id) {
    if (auto found = Find<T>(id)) return found;
    auto made = std::make_shared<T>();
    made->id = std::string(id);
    Add<T>(made);
    return made;
  }
  // Adds (or replaces) the asset under its kind and the kind's declared bases.
  template <class T>
  void Add(std::shared_ptr<T> asset) {
    static_assert(std::is_base_of_v<Asset, T>);
    const std::type_index kind(typeid(T));
    const std::shared_ptr<Asset> stored = asset;
    auto bases = bases_.find(kind);
    if (bases != bases_.end()) {
      for (const std::type_index& base : bases->second) CheckFree(base, kind, asset->id);
      for (const std::type_index& base : bases->second) Put(base, kind, stored);
    }
    Put(kind, kind, stored);
  }
  // Declares that assets of kind T are also found as each of Bases (list every level: the direct
  // base and its bases). Assets of T added before are indexed under the bases too.
  template <class T, class... Bases>
  void DeclareBases() {
    static_assert((std::is_base_of_v<Bases, T> && ...), "a kind's bases must be its base classes");
    static_assert((std::is_base_of_v<Asset, Bases> && ...));
    const std::type_index kind(typeid(T));
    auto& list = bases_[kind];
    for (const std::type_index& base : {std::type_index(typeid(Bases))...})
      if (std::find(list.begin(), list.end(), base) == list.end()) list.push_back(base);
    std::vector<std::shared_ptr<Asset>> own;  // of exactly this kind, not of kinds derived from it
    for (auto it = assets_.lower_bound(Key{kind, ""}); it != assets_.end() && it->first.type == kind; ++it)
      if (kinds_.at(it->first) == kind) own.push_back(it->second);
    for (const std::shared_ptr<Asset>& asset : own) {
      for (const std::type_index& base : list) CheckFree(base, kind, asset->id);
      for (const std::type_index& base : list) Put(base, kind, asset);
    }
  }
  void Clear() {
    assets_.clear();
    kinds_.clear();
  }

 private:
  struct Key {
    std::type_index type;
    std::string id;
    bool operator<(const Key& o) const { return type != o.type ? type < o.type : id < o.id; }
  };
  void CheckFree(std::type_index base, std::type_index kind, const std::string& id) const {
    auto it = kinds_.find(Key{base, id});
    if (it != kinds_.end() && it->second != kind)
      throw AssetError("asset id \"" + id + "\" is taken by an asset of another kind");
  }
  void Put(std::type_index as, std::type_index kind, const std::shared_ptr<Asset>& asset) {
    assets_[Key{as, asset->id}] = asset;
    kinds_.insert_or_assign(Key{as, asset->id}, kind);
  }
  std::map<Key, std::shared_ptr<Asset>> assets_;
  std::map<Key, std::type_index> kinds_;  // the exact kind stored under each key
  std::map<std::type_index, std::vector<std::type_index>> bases_;
};

}  // namespace engine
