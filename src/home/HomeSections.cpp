/*
 * Checks each home section as it is registered and inserts it at its sorted place, so readers can
 * walk the list without sorting it.
 */
#include "home/HomeSections.h"

#include <algorithm>
#include <stdexcept>

void HomeSections::Add(HomeSectionDef def) {
  if (def.name.empty()) throw std::logic_error("home section without a name");
  if (def.name == "Home") throw std::logic_error("home section 'Home' is the hub's own tab");
  if (!def.place) throw std::logic_error("home section '" + def.name + "' has no place function");
  for (const HomeSectionDef& s : sections_)
    if (s.name == def.name) throw std::logic_error("home section '" + def.name + "' registered twice");
  // Upper bound lands behind equal orders: with 10, 20, 20 stored, a new 20 goes in at index 3.
  const auto at = std::upper_bound(sections_.begin(), sections_.end(), def.order,
                                   [](int order, const HomeSectionDef& s) { return order < s.order; });
  sections_.insert(at, std::move(def));
}
