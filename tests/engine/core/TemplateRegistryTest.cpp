/*
 * Checks that a registry tied to an engine maps string ids to builder functions and runs the
 * matching one for every copy. The builder adds a root, a component and a child to the scene it is
 * given, and the tests inspect the finished tree through the reference that Instantiate returns.
 * Unknown, empty or repeated ids and null builders must raise TemplateError.
 */
#include "engine/core/TemplateRegistry.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

class Thorns : public Component {
 public:
  int level = 0;
  bool created = false;

 protected:
  void OnCreate() override { created = true; }
};

// Passes no parent for the root, so the parent the first test sees on its copy comes from
// Instantiate's second argument.
GameObject& BuildThornField(Scene& scene) {
  GameObject& root = scene.CreateObject("ThornField");
  root.AddComponent<Thorns>();
  scene.CreateObject("Spikes", &root);
  return root;
}

TEST(TemplateRegistryTest, InstantiatesARegisteredTemplateById) {
  Engine engine;
  TemplateRegistry& templates = TemplateRegistry::Of(engine);
  EXPECT_EQ(&TemplateRegistry::Of(engine), &templates) << "one registry per engine";
  templates.Register("CARD003", BuildThornField);
  ASSERT_TRUE(templates.Has("CARD003"));

  GameObject& container = engine.ActiveScene().CreateObject("CardObjects");
  GameObject& copy = templates.Instantiate("CARD003", &container);
  EXPECT_EQ(copy.Name(), "ThornField");
  EXPECT_EQ(copy.Parent(), &container);
  ASSERT_NE(copy.GetComponent<Thorns>(), nullptr);
  EXPECT_TRUE(copy.GetComponent<Thorns>()->created) << "a copy is whole when Instantiate returns";
  EXPECT_NE(copy.FindChild("Spikes"), nullptr);
  GameObject& second = templates.Instantiate("CARD003");
  EXPECT_NE(&second, &copy) << "every call makes a new copy";
}

TEST(TemplateRegistryTest, UnknownRepeatedOrEmptyTemplatesAreClearErrors) {
  Engine engine;
  TemplateRegistry& templates = TemplateRegistry::Of(engine);
  templates.Register("CARD003", BuildThornField);
  try {
    templates.Instantiate("CARD099");
    ADD_FAILURE() << "instantiated an unknown id";
  } catch (const TemplateError& e) {
    EXPECT_EQ(std::string(e.what()), "no object template with id \"CARD099\"");
  }
  EXPECT_EQ(engine.ActiveScene().Find("ThornField"), nullptr) << "nothing built";
  EXPECT_THROW(templates.Register("CARD003", BuildThornField), TemplateError);
  EXPECT_THROW(templates.Register("", BuildThornField), TemplateError);
  EXPECT_THROW(templates.Register("CARD004", nullptr), TemplateError);
  // The three refused Register calls leave the list as it was: CARD003 appears once, and neither
  // the empty id nor CARD004 got in.
  EXPECT_EQ(templates.Ids(), (std::vector<std::string>{"CARD003"}));
}

}  // namespace
