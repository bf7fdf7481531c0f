#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/fx/FloatingText.h"
#include "engine/fx/TweenSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/ParticleEffectSystem.h"
#include "engine/render/TrailSystem.h"
#include "engine/services/ServiceDeliverySystem.h"
#include "engine/ui/AnimatorSystem.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {

std::vector<std::string>* gLog = nullptr;

void Note(std::string what) {
  if (gLog) gLog->push_back(std::move(what));
}

// One per slot: writes its slot number when ticked.
class SlotRecorder final : public EngineSystem {
 public:
  explicit SlotRecorder(FrameSlot slot) : slot_(slot) {}
  FrameSlot Slot() const override { return slot_; }
  void Tick(Engine&) override { Note("slot " + std::to_string(static_cast<int>(slot_))); }

 private:
  FrameSlot slot_;
};

// Systems are looked up by type, so each slot's recorder is a type of its own.
template <int N>
class Recorder final : public EngineSystem {
 public:
  FrameSlot Slot() const override { return static_cast<FrameSlot>(N); }
  void Tick(Engine&) override { Note("slot " + std::to_string(N)); }
};

template <int... N>
void AddRecordersInReverse(Engine& engine, std::integer_sequence<int, N...>) {
  // A fold over the comma operator runs left to right: reverse the indices.
  ((engine.AddSystem<Recorder<kFrameSlotCount - 1 - N>>()), ...);
}

// Notes its per-frame calls and, from its first frame, a sequence of the next frame and the end of it.
class Noter final : public Component {
 protected:
  void OnFirstFrame() override { Note("first frame"); }
  void OnFrame() override {
    Note("frame");
    if (!started_) {
      started_ = true;
      StartSequence(Body());
    }
  }
  void OnLateFrame() override { Note("late frame"); }

 private:
  Sequence Body() {
    co_await WaitFrame{};
    Note("sequence");
    co_await WaitEndOfFrame{};
    Note("end of frame");
  }
  bool started_ = false;
};

}  // namespace

TEST(FrameOrderTest, SystemsTickInTheWrittenOrderWhateverOrderTheyWereAddedIn) {
  std::vector<std::string> log;
  gLog = &log;
  {
    Engine engine;
    AddRecordersInReverse(engine, std::make_integer_sequence<int, kFrameSlotCount>{});
    engine.ActiveScene().CreateObject("Noter").AddComponent<Noter>();
    engine.onRender = [] { Note("render"); };
    engine.Step();
    log.clear();
    engine.Step();  // the sequence started in the first frame resumes in this one

    std::vector<std::string> want;
    auto slot = [&](FrameSlot s) { want.push_back("slot " + std::to_string(static_cast<int>(s))); };
    for (int s = 0; s < kFrameSlotCount; ++s) {
      const auto fs = static_cast<FrameSlot>(s);
      if (fs == FrameSlot::PerFrame) {
        want.push_back("frame");
        want.push_back("late frame");
      }
      if (fs == FrameSlot::Sequences) want.push_back("sequence");
      if (fs == FrameSlot::Drawing) want.push_back("render");
      if (fs == FrameSlot::EndOfFrame) want.push_back("end of frame");
      slot(fs);
    }
    EXPECT_EQ(log, want);
  }
  gLog = nullptr;
}

TEST(FrameOrderTest, TheFirstFrameCallsComeBeforePhysicsAndEverySystemAfter) {
  std::vector<std::string> log;
  gLog = &log;
  {
    Engine engine;
    engine.AddSystem<SlotRecorder>(FrameSlot::Trails);
    engine.AddSystem<Recorder<static_cast<int>(FrameSlot::FirstFrames)>>();
    engine.ActiveScene().CreateObject("Noter").AddComponent<Noter>();
    engine.Step();
    const std::vector<std::string> want = {"first frame", "slot 1", "frame", "late frame",
                                           "slot " + std::to_string(static_cast<int>(FrameSlot::Trails))};
    EXPECT_EQ(log, want);
  }
  gLog = nullptr;
}

// Each engine system has a slot of its own, in the order the frame order names them.
TEST(FrameOrderTest, EngineSystemsHaveTheirOwnSlotsInTheWrittenOrder) {
  Engine engine;
  const std::vector<std::pair<const char*, FrameSlot>> slots = {
      {"physics", engine.System<PhysicsSystem>().Slot()},
      {"service delivery", engine.System<ServiceDeliverySystem>().Slot()},
      {"tweens", engine.System<TweenSystem>().Slot()},
      {"animators", engine.System<ui::AnimatorSystem>().Slot()},
      {"particles", engine.System<ParticleEffectSystem>().Slot()},
      {"floating texts", engine.System<FloatingTextSystem>().Slot()},
      {"audio", engine.System<AudioSystem>().Slot()},
      {"camera", engine.System<CameraRig>().Slot()},
      {"trails", engine.System<TrailSystem>().Slot()},
  };
  for (size_t i = 1; i < slots.size(); ++i)
    EXPECT_LT(static_cast<int>(slots[i - 1].second), static_cast<int>(slots[i].second))
        << slots[i - 1].first << " before " << slots[i].first;
  EXPECT_EQ(slots.front().second, FrameSlot::Physics);
  EXPECT_EQ(engine.System<ui::UISystem>().Slot(), FrameSlot::None);
  EXPECT_EQ(engine.System<Screen>().Slot(), FrameSlot::None);
}

namespace {
// Notes its name each frame; may switch another object on from its OnFrame.
class Named final : public Component {
 public:
  explicit Named(std::string n) : name(std::move(n)) {}
  std::string name;
  GameObject* switchOn = nullptr;

 protected:
  void OnFrame() override {
    Note(name);
    if (switchOn) std::exchange(switchOn, nullptr)->SetActive(true);
  }
};
}  // namespace

// Switched off and on again (as pooled objects are), components keep their creation-order place in
// the per-frame walk; one switched on during the walk is called this frame if its turn is still to come.
TEST(FrameOrderTest, PerFrameCallsKeepCreationOrderAcrossSwitchingOffAndOn) {
  std::vector<std::string> log;
  gLog = &log;
  {
    Engine engine;
    Scene& scene = engine.ActiveScene();
    std::vector<GameObject*> objects;
    std::vector<Named*> named;
    for (const char* n : {"A", "B", "C", "D"}) {
      objects.push_back(&scene.CreateObject(n));
      named.push_back(&objects.back()->AddComponent<Named>(n));
    }
    engine.Step();
    objects[0]->SetActive(false);
    objects[2]->SetActive(false);
    engine.Step();
    log.clear();
    objects[0]->SetActive(true);
    engine.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "D"}));

    objects[0]->SetActive(false);
    engine.Step();
    log.clear();
    named[1]->switchOn = objects[2];  // C comes after B: called in this very walk
    named[3]->switchOn = objects[0];  // A came before D: first called in the next frame
    engine.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"B", "C", "D"}));
    log.clear();
    engine.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "C", "D"}));
  }
  gLog = nullptr;
}
