#include "engine/save/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Map = OrderedMap<std::string, int>;

std::vector<std::string> Keys(const Map& m) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : m) keys.push_back(k);
  return keys;
}

TEST(OrderedMapTest, IteratesInInsertionOrderThroughEdits) {
  Map m;
  m["zeta"] = 1;
  m.insert({"alpha", 2});
  m.try_emplace("mid", 3);
  EXPECT_EQ(Keys(m), (std::vector<std::string>{"zeta", "alpha", "mid"}));

  // Re-assigning keeps the place; insert leaves an existing entry alone.
  m["zeta"] = 10;
  m.insert_or_assign("alpha", 20);
  EXPECT_FALSE(m.insert({"mid", 99}).second);
  EXPECT_EQ(Keys(m), (std::vector<std::string>{"zeta", "alpha", "mid"}));
  EXPECT_EQ(m.at("zeta"), 10);
  EXPECT_EQ(m.at("alpha"), 20);
  EXPECT_EQ(m.at("mid"), 3);

  // Erasing and inserting again moves the key to the end.
  EXPECT_EQ(m.erase("zeta"), 1u);
  EXPECT_EQ(m.erase("zeta"), 0u);
  m["zeta"];
  EXPECT_EQ(Keys(m), (std::vector<std::string>{"alpha", "mid", "zeta"}));
  EXPECT_EQ(m.at("zeta"), 0);
  EXPECT_THROW(m.at("nope"), std::out_of_range);
  EXPECT_EQ(m.find("nope"), m.end());
  EXPECT_FALSE(m.contains("nope"));
}

TEST(OrderedMapTest, EraseWhileIteratingAndCopiesAreIndependent) {
  Map m{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
  for (auto it = m.begin(); it != m.end();) it = it->second % 2 == 0 ? m.erase(it) : std::next(it);
  EXPECT_EQ(Keys(m), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(m.find("b"), m.end());

  Map copy = m;
  copy["e"] = 5;
  copy.erase("a");
  EXPECT_EQ(copy.find("c")->second, 3);  // the copy's index points into the copy
  copy.find("c")->second = 30;
  EXPECT_EQ(m.at("c"), 3);
  EXPECT_EQ(Keys(m), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(Keys(copy), (std::vector<std::string>{"c", "e"}));

  Map moved = std::move(copy);
  EXPECT_EQ(moved.at("c"), 30);
  moved.erase("c");
  EXPECT_EQ(Keys(moved), (std::vector<std::string>{"e"}));

  // Equality looks at order too.
  EXPECT_EQ((Map{{"a", 1}, {"b", 2}}), (Map{{"a", 1}, {"b", 2}}));
  EXPECT_NE((Map{{"a", 1}, {"b", 2}}), (Map{{"b", 2}, {"a", 1}}));
}

}  // namespace
}  // namespace engine
