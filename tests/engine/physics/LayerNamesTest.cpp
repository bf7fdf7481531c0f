/*
 * Names physics layers through an engine's LayerNames and checks lookup in both directions, along
 * with the names and indices that Set refuses.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/physics/LayerNames.h"

using namespace engine;

TEST(LayerNamesTest, GameNamesItsLayersAndLooksThemUp) {
  Engine engine;
  LayerNames& names = LayerNames::Of(engine);
  EXPECT_EQ(names.FromName("Default"), Layers::Default);
  EXPECT_EQ(names.FromName("Enemy"), -1) << "the engine names no game layer";
  names.Set(2, "Enemy");
  names.Set(2, "Enemy");  // naming again with its own name is harmless
  EXPECT_EQ(names.FromName("Enemy"), 2);
  EXPECT_EQ(names.Name(2), "Enemy");
  EXPECT_EQ(names.Name(3), "");
  // Layers::Count is one past the last layer: reading its name gives an empty string, while naming
  // it throws below.
  EXPECT_EQ(names.Name(Layers::Count), "");
  EXPECT_EQ(names.FromName(""), -1) << "unnamed layers do not match an empty name";

  EXPECT_THROW(names.Set(3, "Enemy"), std::invalid_argument) << "one name, one layer";
  EXPECT_THROW(names.Set(Layers::Count, "Far"), std::invalid_argument);
  EXPECT_THROW(names.Set(-1, "Below"), std::invalid_argument);
  EXPECT_THROW(names.Set(4, ""), std::invalid_argument);
  // Set has to check for duplicates before it writes, or layer 3 would keep the refused name.
  EXPECT_EQ(names.Name(3), "") << "a refused name leaves the layer as it was";
}
