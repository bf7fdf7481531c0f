#include "ultra/MegaMinionUltraWeapon.h"

#include "battle/CharacterMinionManager.h"
#include "battle/CharacterUnit.h"
#include "engine/core/Object.h"

namespace {

// The giant stands out from the army in a warm tint.
constexpr engine::Color kMegaMinionColor{1.0f, 0.62f, 0.32f, 1.0f};

}  // namespace

void MegaMinionUltraWeapon::UseAction() { StartSequence(StartMinionSpawn()); }

engine::Sequence MegaMinionUltraWeapon::StartMinionSpawn() {
  CharacterMinionManager* army = CharacterMinionManager::instance.Get();
  CharacterUnit* unit = army ? army->SpawnMegaMinion(upgradeOneValue(), upgradeTwoValue()) : nullptr;
  if (!unit) {
    // Nothing was sent: re-arm from the next frame, as the firing step disarms after this returns.
    co_await engine::WaitFrame{};
    canLowerCooldown = true;
    co_return;
  }
  unit->SetUnitColor(kMegaMinionColor);
  // This minion in this life: once the pool takes it back it reads as gone, even if it was handed
  // out again before the next poll.
  const engine::UseRef<CharacterUnit> giant(unit);
  for (;;) {
    const CharacterUnit* alive = giant.Get();
    if (!alive || !alive->gameObject().ActiveInHierarchy()) break;
    co_await engine::WaitRealSeconds{1.0f};
  }
  canLowerCooldown = true;
}
