/*
 * Builds the two objects that outlive a scene: the sound player and the canvas with the message
 * and reward toasts. Other code reaches them by firing the shared events, whose listeners are
 * wired here, so those events must be declared before either builder runs. Effects take a shorter
 * path, from PlayUISound straight to the current sound player.
 */
#include "core/SharedFrameScene.h"

#include "core/EventWiring.h"
#include "core/PersistentUICanvas.h"
#include "core/SoundLibrary.h"
#include "core/SoundsManager.h"
#include "core/UIMessagePopup.h"
#include "core/UIRewardPopupManager.h"
#include "core/UiPalette.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/ui/UIBuild.h"

namespace {
constexpr engine::Color kToastColor{0.1f, 0.12f, 0.2f, 0.92f};
}  // namespace

engine::GameObject& BuildSoundsManager(engine::Scene& scene) {
  engine::Engine& engine = scene.GetEngine();
  auto mixer = engine::AudioMixer::Create("Mixer");
  SoundsManager::Def def;
  def.mixer = mixer;
  // The parameter name given here is the one SoundsManager later changes to mute the group, so
  // both use the same constant.
  def.bgmMixerGroup = mixer->AddGroup("BGM", SoundsManager::kBGMVolume, SoundsManager::kAudibleDb);
  def.sfxMixerGroup = mixer->AddGroup("SFX", SoundsManager::kSFXVolume, SoundsManager::kAudibleDb);
  // Without the library the lists stay empty: the player still exists and answers the switches,
  // but has nothing to play.
  if (auto library = engine.assets().Find<SOSoundLibrary>(SOSoundLibrary::kAssetId)) {
    // The lists are copied because the manager writes its audio sources into its own entries; the
    // library's stay untouched.
    def.bgmSounds = library->bgmSounds;
    def.sfxSounds = library->sfxSounds;
  }
  engine::GameObject& object = scene.CreateObject("SoundsManager");
  auto& sounds = object.AddComponent<SoundsManager>(std::move(def));
  Wire(object, kBGMMuteEvent, &sounds, &SoundsManager::SetMusicMuted);
  Wire(object, kSFXMuteEvent, &sounds, &SoundsManager::SetSFXMuted);
  return object;
}

engine::GameObject& BuildPersistentUICanvas(engine::Scene& scene) {
  using namespace engine::ui;
  using engine::GameObject;
  GameObject& canvas = MakeCanvas(scene, "PersistentUICanvas", {.sortOrder = kPersistentCanvasSortOrder});
  canvas.AddComponent<PersistentUICanvas>();

  // Message toast: near the top, passes clicks through, leaves when "Show" ends.
  GameObject& messageRoot = Node(canvas, "MessageToast", TopStrip(170, 150));
  auto& message = messageRoot.AddComponent<UIMessagePopup>();
  GameObject& messageContent = Panel(messageRoot, "Content", FillInsets(60, 60, 0, 0), kToastColor, "panel_dark");
  messageContent.GetComponent<Image>()->raycastTarget = false;
  Text& messageText = Label(messageContent, "MessageText", "", Fill(24), {.size = 46});
  message.contentContainer = &messageContent;
  message.messageText = &messageText;
  // The animator sits on the content, which is hidden between messages, while the component and
  // its listener sit on the root.
  message.BindAnimator(AddToastAnimator(messageContent, {.length = 2.5f}));
  messageContent.SetActive(false);
  // Wired on the root, which stays active. A listener on the hidden content would be unregistered
  // and miss the very event that opens the toast.
  Wire(messageRoot, kMessageShowEvent, &message, &UIMessagePopup::OnMessageShow);

  // Reward toast: centred, stays until closed.
  GameObject& rewardRoot = Node(canvas, "RewardToast", Fill());
  auto& reward = rewardRoot.AddComponent<UIRewardPopupManager>();
  GameObject& rewardContent = Node(rewardRoot, "Content", Fill());
  Panel(rewardContent, "Shade", Fill(), {0, 0, 0, 0.55f}, "white");
  GameObject& card = Panel(rewardContent, "Card", Centered(640, 620), {1, 1, 1, 1}, "panel");
  Label(card, "Heading", "REWARD", TopStrip(110, 30), {.size = 60, .color = ui_palette::kGold, .bold = true});
  // Room for a two-line title above the button ("SKIN UNLOCKED<br>" and the skin's name).
  reward.rewardImage = &MakeImage(card, "RewardImage", Centered(200, 200, 0, 60), "gem");
  reward.rewardText = &Label(card, "RewardText", "", Centered(560, 112, 0, -104), {.size = 46});
  // The handler holds a plain reference to the reward component. The button lies below that
  // component's object, so the two share one lifetime.
  MakeButton(
      card, "CloseBtn", "OK", Anchored(anchor::Bottom, 300, 110, 0, 40),
      [&reward] {
        PlayUISound("Click");
        reward.CloseWindow();
      },
      {.sprite = "button_green", .label = {.size = 48, .color = ui_palette::kDarkLabel, .bold = true}});
  // Unlike the message toast's animator, this one is not passed to BindAnimator; it starts in
  // "open" and has an empty close event.
  AddWindowAnimator(card, {.defaultState = "open", .closeEndEvent = ""});
  reward.contentContainer = &rewardContent;
  rewardContent.SetActive(false);
  Wire(rewardRoot, kRewardPopupEvent, &reward, &UIRewardPopupManager::SetPopup);
  // The hold switch is wired on the root as well, so it is heard while no reward is on screen.
  Wire(rewardRoot, kPrizeDisplayHoldEvent, &reward, &UIRewardPopupManager::HoldDisplay);
  return canvas;
}

// With no sound player the reference is empty and the call does nothing, so buttons need no check
// of their own.
void PlayUISound(const std::string& name) {
  if (auto* sounds = SoundsManager::instance.Get()) sounds->PlaySound(name);
}
