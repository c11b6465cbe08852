/*
 * Stores key and value pairs in a vector and finds them by comparing keys from the front. Every
 * lookup goes through FindIn; the members differ in what they do about a missing key: Find gives
 * null, operator[] inserts and at throws.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tilenook {

// A small map that keeps insertion order, for whatever is iterated or saved. Lookups are linear, and
// inserting or erasing invalidates references to values.
template <typename Key, typename Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  // Pairs are taken as given, without a check for duplicates. Lookups then see the first of two
  // equal keys, while erase removes both.
  OrderedMap(std::initializer_list<value_type> initial) : entries(initial) {}

  // The value under a key, or null.
  Value* Find(const auto& key) { return FindIn(entries, key); }
  // The key may be of any type that compares equal to Key, so a map with string keys can be
  // searched by string_view without building a string.
  const Value* Find(const auto& key) const { return FindIn(entries, key); }

  // A missing key is appended with a value-initialised Value, so reading through this operator can
  // grow the map.
  Value& operator[](const Key& key) {
    Value* value = Find(key);
    return value ? *value : entries.emplace_back(key, Value{}).second;
  }
  Value& at(const auto& key) { return Require(Find(key)); }
  const Value& at(const auto& key) const { return Require(Find(key)); }
  bool contains(const auto& key) const { return Find(key) != nullptr; }

  bool erase(const auto& key) {
    return std::erase_if(entries, [&](const value_type& entry) { return entry.first == key; }) > 0;
  }
  void clear() { entries.clear(); }

  size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  // These iterators expose the key as writable too. Changing it to one already present would hide
  // one of the entries from lookups.
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

  // Order counts: the same pairs inserted in another order compare unequal.
  bool operator==(const OrderedMap&) const = default;

 private:
  // One body serves both forms of Find: a const list yields a pointer to a const value.
  static auto* FindIn(auto& list, const auto& key) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](auto& entry) { return entry.first == key; });
    return found == list.end() ? nullptr : &found->second;
  }
  static auto& Require(auto* value) {
    if (!value) throw std::out_of_range("The map has no such key");
    return *value;
  }

  std::vector<value_type> entries;
};

}  // namespace tilenook
