// Component lookups: classes that opt in to bit-tested lookups answer exactly as a dynamic_cast
// would, for themselves, their subclasses, unrelated classes and destroyed components.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

class Plain : public Component {};
class Tagged : public Component {
 public:
  using FastLookupKind = Tagged;
  uint32_t FastLookupKinds() const override { return Component::FastLookupKinds() | FastLookupBit<Tagged>(); }
};
class TaggedChild : public Tagged {};  // inherits the bit, not the opt-in
class OtherTagged : public Component {
 public:
  using FastLookupKind = OtherTagged;
  uint32_t FastLookupKinds() const override { return Component::FastLookupKinds() | FastLookupBit<OtherTagged>(); }
};
class Interface {
 public:
  virtual ~Interface() = default;
};
class TaggedWithInterface : public Tagged, public Interface {};

TEST(ComponentLookupTest, OptedInClassesAnswerAsADynamicCastWould) {
  Engine engine;
  Scene& scene = engine.ActiveScene();
  GameObject& bare = scene.CreateObject("Bare");
  GameObject& plain = scene.CreateObject("Plain");
  plain.AddComponent<Plain>();
  GameObject& child = scene.CreateObject("Child");
  child.AddComponent<Plain>();
  auto& taggedChild = child.AddComponent<TaggedChild>();
  GameObject& mixed = scene.CreateObject("Mixed");
  auto& both = mixed.AddComponent<TaggedWithInterface>();
  auto& other = mixed.AddComponent<OtherTagged>();

  EXPECT_EQ(bare.GetComponent<Tagged>(), nullptr);
  EXPECT_EQ(plain.GetComponent<Tagged>(), nullptr);
  EXPECT_NE(plain.GetComponent<Plain>(), nullptr);
  EXPECT_EQ(child.GetComponent<Tagged>(), &taggedChild);  // a subclass is found as its base
  EXPECT_EQ(child.GetComponent<TaggedChild>(), &taggedChild);
  EXPECT_EQ(child.GetComponent<OtherTagged>(), nullptr);
  EXPECT_EQ(mixed.GetComponent<Tagged>(), &both);
  EXPECT_EQ(mixed.GetComponent<Interface>(), static_cast<Interface*>(&both));
  EXPECT_EQ(mixed.GetComponent<OtherTagged>(), &other);
  EXPECT_EQ(mixed.GetComponent<TaggedChild>(), nullptr);
  EXPECT_EQ(other.As<Tagged>(), nullptr);
  EXPECT_EQ(both.As<OtherTagged>(), nullptr);
  EXPECT_EQ(scene.FindComponents<Tagged>().size(), 2u);

  // A destroyed one is passed over, and the next of its kind is found.
  auto& second = mixed.AddComponent<Tagged>();
  engine.Destroy(both);
  engine.Step();
  EXPECT_EQ(mixed.GetComponent<Tagged>(), &second);
  engine.Destroy(second);
  engine.Step();
  EXPECT_EQ(mixed.GetComponent<Tagged>(), nullptr);
  EXPECT_EQ(mixed.GetComponent<OtherTagged>(), &other);
}

}  // namespace
