/*
 * Pairs a linked list, which holds the entries in order, with a hash table from each key to its
 * list node. Insertions go through try_emplace, which appends the node and then indexes it, and
 * both erase overloads remove from the two together. List nodes never move, so the stored
 * iterators stay right while other entries come and go.
 */
#pragma once
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace engine {

// A dictionary that iterates in insertion order. Re-assigning a key keeps its place; erasing and
// inserting again moves it to the end. Iterators stay valid until their own entry is erased.
template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<const K, V>;
  using size_type = std::size_t;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    // A key repeated in the list keeps its first value, since insert does not overwrite.
    for (auto& e : entries) insert(e);
  }
  // The copied list has nodes of its own, so the index is built anew; a copied index would still
  // point into the other map.
  OrderedMap(const OrderedMap& o) : entries_(o.entries_) { Reindex(); }
  // Moving a list hands over its nodes, so the moved index still points at the right entries.
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(const OrderedMap& o) {
    if (this != &o) {
      entries_ = o.entries_;
      Reindex();
    }
    return *this;
  }
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  size_type size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() {
    index_.clear();
    entries_.clear();
  }

  iterator find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? entries_.end() : it->second;
  }
  const_iterator find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? entries_.end() : const_iterator(it->second);
  }
  bool contains(const K& key) const { return index_.count(key) != 0; }
  size_type count(const K& key) const { return index_.count(key); }

  V& at(const K& key) {
    auto it = find(key);
    if (it == end()) throw std::out_of_range("OrderedMap::at: no such key");
    return it->second;
  }
  const V& at(const K& key) const {
    auto it = find(key);
    if (it == end()) throw std::out_of_range("OrderedMap::at: no such key");
    return it->second;
  }
  // Adds a default value at the end when the key is new.
  V& operator[](const K& key) { return try_emplace(key).first->second; }

  // Leaves an existing entry untouched.
  std::pair<iterator, bool> insert(const value_type& entry) { return try_emplace(entry.first, entry.second); }
  // When the key exists, the arguments are not consumed, so a caller's movable value survives.
  // With no arguments the value is value-initialized, for example 0 for an int.
  template <class... Args>
  std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
    if (auto it = find(key); it != end()) return {it, false};
    entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                          std::forward_as_tuple(std::forward<Args>(args)...));
    auto it = std::prev(entries_.end());
    // If indexing throws, the new node is taken out again; otherwise iteration would show an entry
    // that find cannot see.
    try {
      index_.emplace(key, it);
    } catch (...) {
      entries_.pop_back();
      throw;
    }
    return {it, true};
  }
  template <class M>
  std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
    auto [it, inserted] = try_emplace(key, std::forward<M>(value));
    // Forwarding the value a second time is sound because try_emplace has not touched it when it
    // reports false. Assigning 5 to a key that holds 3 ends here, with the place kept and false
    // returned.
    if (!inserted) it->second = std::forward<M>(value);
    return {it, inserted};
  }

  size_type erase(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return 0;
    // The key is not read after the lookup above, so it may refer to the key inside the entry
    // being erased.
    entries_.erase(it->second);
    index_.erase(it);
    return 1;
  }
  iterator erase(const_iterator pos) {
    // The index goes first because the key it is looked up by lives in the list node that the next
    // line destroys.
    index_.erase(pos->first);
    return entries_.erase(pos);
  }

  // Equal when the same entries appear in the same order.
  friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

 private:
  void Reindex() {
    index_.clear();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) index_.emplace(it->first, it);
  }

  std::list<value_type> entries_;
  // Holds exactly one iterator per list entry, under its own copy of the key.
  std::unordered_map<K, iterator, Hash> index_;
};

}  // namespace engine
