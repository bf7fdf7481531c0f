/*
 * Runs a home screen whose labels are read again from the profile every frame, so they need no
 * events. The first frame sets the time scale and starts the five sections in a fixed order before
 * the labels are filled. The section buttons switch screen objects on and off, while the start
 * button leaves the target scene and the run flags in PlayerManager and then loads "LoadScene".
 */
#include "home/UIInterimHomeManager.h"

#include "cards/UICardsManager.h"
#include "engine/core/Engine.h"
#include "engine/text/Format.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"
#include "skins/UIPlayerSkinManager.h"
#include "ultra/UIUltraUpgradeManager.h"
#include "workshop/UIMainUpgradeManager.h"
#include "workshop/UIResearchManager.h"

namespace {

// OnFrame formats every string anew, so the comparison keeps an unchanged total from writing to
// the label each frame. A missing label is skipped.
void SetText(const engine::Ref<engine::ui::Text>& label, std::string text) {
  if (auto* t = label.Get(); t && t->text != text) t->text = std::move(text);
}

}  // namespace

void UIInterimHomeManager::OnFirstFrame() {
  // The scale belongs to the engine, not to this screen, so it is set here to normal speed
  // whatever it was before.
  GetEngine().time().SetTimeScale(1.0f);
  // The card screen first, then the workshop.
  if (auto* c = cards.Get()) c->InitializeCardUI();
  if (auto* w = workshop.Get()) w->InitUpgrades();
  if (auto* l = lab.Get()) l->InitResearch();
  if (auto* s = skins.Get()) s->InitializeSkins();
  if (auto* u = ultra.Get()) u->InitContainers();
  RefreshTexts();
}

void UIInterimHomeManager::WorkshopBtnClicked() {
  if (auto* screen = workshopScreen.Get()) screen->SetActive(true);
}

void UIInterimHomeManager::WorkshopBackBtnClicked() {
  if (auto* screen = workshopScreen.Get()) screen->SetActive(false);
}

void UIInterimHomeManager::UltraBtnClicked() {
  if (auto* screen = ultraScreen.Get()) screen->SetActive(true);
}

void UIInterimHomeManager::UltraBackBtnClicked() {
  if (auto* screen = ultraScreen.Get()) screen->SetActive(false);
}

void UIInterimHomeManager::SkinsBtnClicked() {
  if (auto* screen = skinsScreen.Get()) screen->SetActive(true);
}

void UIInterimHomeManager::SkinsBackBtnClicked() {
  if (auto* screen = skinsScreen.Get()) screen->SetActive(false);
}

void UIInterimHomeManager::CardsBtnClicked() {
  if (auto* screen = cardsScreen.Get()) screen->SetActive(true);
}

void UIInterimHomeManager::CardsBackBtnClicked() {
  if (auto* screen = cardsScreen.Get()) screen->SetActive(false);
}

void UIInterimHomeManager::LabBtnClicked() {
  if (auto* screen = labScreen.Get()) screen->SetActive(true);
}

void UIInterimHomeManager::LabBackBtnClicked() {
  if (auto* screen = labScreen.Get()) screen->SetActive(false);
}

// Cheap enough every frame, and it follows every wallet change without wiring.
void UIInterimHomeManager::OnFrame() { RefreshTexts(); }

// The wallet and the tracked stats are checked separately: if one is missing, its labels keep
// their text and the others still update.
void UIInterimHomeManager::RefreshTexts() {
  const PlayerManager* profile = PlayerManager::instance.Get();
  if (!profile) return;
  if (const auto* wallet = profile->playerCurrencyManager.Get()) {
    SetText(rubiesOwnedText, engine::Format("<sprite=2> {0}", wallet->rubies));
    SetText(gemsOwnedText, engine::Format("<sprite=1> {0}", wallet->gems));
    SetText(coreOwnedText, engine::Format("<sprite=3> {0}", wallet->cores));
  }
  if (const auto* tracked = profile->playerTrackedStats.Get()) {
    SetText(totalRunsText, engine::Format("Runs finished: {0}", tracked->totalRuns));
    // The selected tier is an index from 0 and is shown from 1, so index 0 reads "Tier 1".
    SetText(highestStageText, engine::Format("Best: Tier {0} - Stage {1}", tracked->currentTierSelected + 1,
                                             tracked->GetHighestStageReached()));
  }
}

void UIInterimHomeManager::StartBtnClicked() {
  if (PlayerManager* profile = PlayerManager::instance.Get()) {
    const PlayerTrackedStats* tracked = profile->playerTrackedStats.Get();
    // The test is for exactly one finished run: 0 and 2 both take the other branch. Missing stats
    // do too.
    if (tracked && tracked->totalRuns == 1) {
      profile->sceneToLoad = "TutorialScene2";
    } else {
      profile->sceneToLoad = "GameplayScene";
      profile->SetIsMidRun(true);
    }
    // A run started here has nothing saved to restore, even after a resume earlier in this launch.
    profile->SetIsLoadingRun(false);
  }
  // Comes after the profile is filled in, because the target scene and the restore flag are handed
  // over there and not as arguments.
  GetEngine().LoadScene("LoadScene");
}
