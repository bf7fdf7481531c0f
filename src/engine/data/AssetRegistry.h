#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/event/Box.h"

namespace engine {

// A designer data asset: a shared object with a stable id, loaded once per application run and kept
// across scene loads. Run-time state stored on an asset survives scene loads on purpose.
class Asset : public Boxable {
 public:
  std::string id;
};

// All assets of this run, by kind and id.
class AssetRegistry {
 public:
  template <class T>
  std::shared_ptr<T> Find(std::string_view id) const {
    auto it = assets_.find(Key{std::type_index(typeid(T)), std::string(id)});
    return it == assets_.end() ? nullptr : std::static_pointer_cast<T>(it->second);
  }
  // One instance per (kind, id): created empty on first use.
  template <class T>
  std::shared_ptr<T> GetOrCreate(std::string_view id) {
    if (auto found = Find<T>(id)) return found;
    auto made = std::make_shared<T>();
    made->id = std::string(id);
    assets_[Key{std::type_index(typeid(T)), std::string(id)}] = made;
    return made;
  }
  template <class T>
  void Add(std::shared_ptr<T> asset) {
    assets_[Key{std::type_index(typeid(T)), asset->id}] = asset;
  }
  void Clear() { assets_.clear(); }

 private:
  struct Key {
    std::type_index type;
    std::string id;
    bool operator<(const Key& o) const { return type != o.type ? type < o.type : id < o.id; }
  };
  std::map<Key, std::shared_ptr<Asset>> assets_;
};

}  // namespace engine
