#include "engine/core/Object.h"

namespace engine {
namespace {

using object_slots::Slot;

// The slot table behind every handle. Index 0 stays unused so that a zero id is null.
struct SlotTable {
  std::vector<Slot> slots{Slot{}};
  std::vector<uint32_t> free;
};

SlotTable& Table() {
  static SlotTable table;
  return table;
}

}  // namespace

Object::Object() {
  SlotTable& t = Table();
  uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back(Slot{});
    object_slots::view = {t.slots.data(), t.slots.size()};
  }
  t.slots[index].object = this;
  id_ = {index, t.slots[index].generation};
}

Object::~Object() { MarkDead(); }

void Object::MarkDead() {
  if (!alive_) return;
  alive_ = false;
  SlotTable& t = Table();
  Slot& s = t.slots[id_.index];
  s.object = nullptr;
  ++s.generation;
  t.free.push_back(id_.index);
}

}  // namespace engine
