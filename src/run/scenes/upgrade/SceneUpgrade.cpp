/*
 * Offers one choice per visit: upgrade a creature card, sleep, or delete a card, and then return
 * to the overworld. The upgrade is drawn by weight in Awake and stays fixed. IsConfirmed is set
 * once a choice is final and turns away further starts, while isDeleting covers the time the
 * delete picker is open. Backing out of an upgrade or a delete brings the panel back, and a
 * finished choice ends in Exit.
 */
#include "run/scenes/upgrade/SceneUpgrade.h"

#include <numeric>

#include "battle/CardInventory.h"
#include "battle/IBattleUIServices.h"
#include "cards/Card.h"
#include "cards/CardClass.h"
#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardSkillManager.h"
#include "cards/IFloatTextService.h"
#include "cards/view/CardForDisplay.h"
#include "cards/view/ICardView.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "framework/Service.h"
#include "framework/audio/Audio3DManager.h"
#include "framework/dressing/Button3D.h"
#include "run/Player.h"
#include "run/RogueManager.h"
#include "run/scenes/SceneSwitcher.h"
#include "run/scenes/picker/CardDisplayer.h"
#include "run/scenes/picker/CardSlot.h"
#include "run/scenes/upgrade/SleepPanel.h"

namespace Game::Scene::Upgrade {

using Game::Rogue::RogueManager;
using Game::Scene::Battle::ICardPicker;

namespace {

const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
const engine::Color kUpgradeFlash{0.0f, 1.0f, 0.0f, 1.0f};

std::function<void(Game::Cards::Card&)> AddSkill(const char* skill) {
  // Captures the pointer and not the text, so the name must outlive the returned function, as a
  // string literal does. The flag set here keeps the card out of later candidate lists in
  // StartUpgrade.
  return [skill](Game::Cards::Card& card) {
    if (auto* skills = card.SkillManager()) skills->AddCardSkill(skill, true);
    if (card.cardData) card.cardData->IsFireUpgraded = true;
  };
}

// Null when there is no run, so callers check it before use.
Game::Scene::Battle::CardInventory* Deck() {
  auto* run = RogueManager::Instance();
  return run ? run->GetPlayerCardInventory() : nullptr;
}

// The button takes clicks only while it may act, and turns grey when it may not.
void SetUsable(engine::ui::Button& button, bool usable) {
  button.SetInteractable(usable);
  if (!usable && button.targetGraphic) button.targetGraphic->SetColor(kGrey);
}

}  // namespace

std::vector<UpgradeContent> SceneUpgrade::Table() {
  return {
      {AddSkill("upgrade_attack"), "攻击力+2", 40},
      {AddSkill("upgrade_range"), "攻击范围+2,攻击力+1", 30},
      {AddSkill("upgrade_attackMultiplier"), "攻击次数+1", 10},
      {[](Game::Cards::Card& card) {
         if (card.cardData) card.cardData->SunCost = LoweredSunCost(card.cardData->SunCost);
       },
       "费用-1", 20},
  };
}

// Walks the running sum of weights until it passes r. With weights 40, 30, 10 and 20, r from 0 to
// 39 picks the first entry, 40 to 69 the second, 70 to 79 the third and 80 to 99 the last.
size_t SceneUpgrade::Pick(const std::vector<UpgradeContent>& table, int r) {
  int sum = 0;
  for (size_t i = 0; i < table.size(); ++i) {
    sum += table[i].AppearWeight;
    if (sum > r) return i;
  }
  // An r at or above the total falls to the last entry. An empty table gives 0, which is no valid
  // index, so the caller must supply at least one entry.
  return table.empty() ? 0 : table.size() - 1;
}

void SceneUpgrade::Awake() {
  UpgradeContents = Table();
  const int total = std::accumulate(UpgradeContents.begin(), UpgradeContents.end(), 0,
                                    [](int sum, const UpgradeContent& entry) { return sum + entry.AppearWeight; });
  // Drawn once here and not when the panel opens, so cancelling and reopening cannot change the
  // upgrade.
  selectedUpgradeContent = UpgradeContents[Pick(UpgradeContents, engine::Random::Range(0, total))];
  if (tipText) tipText->text = selectedUpgradeContent.UpgradeTip;
}

void SceneUpgrade::OnEnter() {
  if (tipText) tipText->text = selectedUpgradeContent.UpgradeTip;
  ShowUI();
  CheckUpgradeCondition();
  if (VCamera) VCamera->priority = LiveCameraPriority;
  ChildObjectEnterAnimation();
}

engine::Routine SceneUpgrade::OnBeginExit() {
  ChildObjectExitAnimation();
  if (VCamera) VCamera->priority = 0;
  // The fade runs as its own coroutine, and this routine ends without waiting for it.
  HideUI();
  co_return;
}

engine::Routine SceneUpgrade::FadePanel(float alpha, bool deactivateAtEnd) {
  if (!canvasGroup) co_return;
  // A newer fade takes over: an older one stops where it is and never hides the panel.
  const int fade = ++fadeGeneration_;
  // Starting from the present alpha keeps an interrupted fade from jumping: one taken over at 0.4
  // on its way down rises from 0.4 to 1.
  const float from = canvasGroup->alpha();
  float elapsed = 0.0f;
  while (elapsed < PanelFadeSeconds && canvasGroup) {
    if (fade != fadeGeneration_) co_return;
    canvasGroup->SetAlpha(from + (alpha - from) * (elapsed / PanelFadeSeconds));
    co_await engine::NextFrame{};
    elapsed += engine::Time::deltaTime;
  }
  // The panel may have been destroyed or a newer fade started during the last frame's wait.
  if (!canvasGroup || fade != fadeGeneration_) co_return;
  // The loop stops short of the target, so the exact value is set here.
  canvasGroup->SetAlpha(alpha);
  if (deactivateAtEnd) canvasGroup->gameObject()->SetActive(false);
}

void SceneUpgrade::ShowUI() {
  if (!canvasGroup) return;
  // A finished hiding fade leaves the object inactive, so it must be switched on before fading in.
  canvasGroup->gameObject()->SetActive(true);
  canvasGroup->interactable = true;
  StartCoroutine(FadePanel(1.0f, false));
  EnsureButton();
}

void SceneUpgrade::HideUI() {
  if (!canvasGroup) return;
  // Takes effect at once, so the panel accepts no clicks while it is still fading out.
  canvasGroup->interactable = false;
  StartCoroutine(FadePanel(0.0f, true));
}

void SceneUpgrade::EnsureButton() {
  if (!DeleteButton) return;
  auto* deck = Deck();
  SetUsable(*DeleteButton, deck && !deck->CardList.empty());
}

void SceneUpgrade::CheckUpgradeCondition() {
  if (!UpgradeButton) return;
  auto* deck = Deck();
  bool anyCreature = false;
  if (deck)
    for (const auto& record : deck->CardList)
      if (record && record->CardClass == Game::Cards::CardClass::Creature) anyCreature = true;
  SetUsable(*UpgradeButton, anyCreature);
}

bool SceneUpgrade::IsUpgradePanelShown() const { return upgradeSystem && upgradeSystem->activeSelf(); }

void SceneUpgrade::StartUpgrade() {
  if (IsConfirmed) return;
  HideUI();
  if (upgradeSystem) upgradeSystem->SetActive(true);
  if (confirmButton) {
    // Dropping the earlier hook keeps one click from confirming twice when the upgrade is opened
    // again.
    if (confirmHook_) confirmButton->OnClick.Remove(*confirmHook_);
    engine::Ref<SceneUpgrade> self(this);
    confirmHook_ = confirmButton->OnClick.Add([self] {
      // The slot is read at the moment of the click, so the card confirmed is the one lying there
      // then. An empty slot gives null, which OnConfirm ignores.
      if (self) self->OnConfirm(self->slot ? self->slot->GetCurrentCard() : nullptr);
    });
  }
  if (UpgradeCamera) UpgradeCamera->priority = 101;
  std::vector<std::shared_ptr<Game::Cards::Card>> candidates;
  if (auto* deck = Deck())
    for (const auto& card : deck->GetCard())
      if (card && card->cardData && card->cardData->CardClass == Game::Cards::CardClass::Creature &&
          !card->cardData->IsFireUpgraded)
        candidates.push_back(card);
  if (displayer) {
    engine::Ref<SceneUpgrade> self(this);
    displayer->SetCardSelectEvent([self](Game::UI::CardForDisplay* card) {
      if (self) self->OnCardClick(card);
    });
    displayer->Display(candidates, PickTip, false);
  }
}

void SceneUpgrade::OnCardClick(Game::UI::CardForDisplay* card) {
  if (IsConfirmed || !card || !slot) return;
  // The held card goes back to the displayer before the new one arrives, so the slot holds one
  // card at a time.
  if (displayer) ReturnHeldCard(*slot, *displayer, ReturnTweenDuration);
  slot->Receive(card);
}

void SceneUpgrade::CancleUpgrade() {
  if (IsConfirmed) return;
  if (upgradeSystem) upgradeSystem->SetActive(false);
  if (UpgradeCamera) UpgradeCamera->priority = 0;
  if (confirmButton) confirmButton->OnClick.Clear();
  // Clear has already removed the hook, so the stored handle is dropped too and StartUpgrade will
  // not try to remove it again.
  confirmHook_.reset();
  if (slot && displayer) ReturnHeldCard(*slot, *displayer, 0.0f);
  ShowUI();
}

void SceneUpgrade::OnConfirm(Game::UI::CardForDisplay* card) {
  if (IsConfirmed || !card || !card->card) return;
  // Set before the routine starts, so a second click or a cancel during the animation has no
  // effect.
  IsConfirmed = true;
  StartCoroutine(UpgradeRoutine(card));
}

// Runs for about two seconds: 0.5 before the upgrade, 1 to show it and 0.5 after the focus camera
// is released. The card is held by a reference that is tested after the first wait; if it is gone
// the upgrade is skipped, but the scene still exits.
engine::Routine SceneUpgrade::UpgradeRoutine(engine::Ref<Game::UI::CardForDisplay> card) {
  if (UpgradeFocusCamera) UpgradeFocusCamera->priority = 200;
  co_await engine::WaitSeconds{0.5f};
  if (card) {
    if (auto* audio = Quillmoor::Audio::Audio3DManager::Instance())
      audio->PlayAtPosition("upgrade", card->transform().position(), 1.0f, 1.0f);
    if (card->cardView) {
      card->cardView->Shake();
      card->cardView->Flash(kUpgradeFlash, 0.1f, 0.2f, 0.2f);
    }
    RandomUpgrade(*card);
    // The upgrade changed the card's data in place, so the view is set up again to show the new
    // values.
    if (card->cardView && card->card) card->cardView->Init(card->card);
  }
  co_await engine::WaitSeconds{1.0f};
  if (UpgradeFocusCamera) UpgradeFocusCamera->priority = 0;
  co_await engine::WaitSeconds{0.5f};
  Exit();
}

void SceneUpgrade::RandomUpgrade(Game::UI::CardForDisplay& card) {
  if (!card.card) return;
  if (selectedUpgradeContent.OnUpgrade) selectedUpgradeContent.OnUpgrade(*card.card);
  // The deck's list itself did not change, so the deck has to be told that one of its cards did.
  if (auto* deck = Deck()) deck->NotifyInventoryChange();
  if (auto* floating = Quillmoor::Service<Game::Cards::IFloatTextService>::Get())
    floating->DisplaySingleText(&card.transform(), selectedUpgradeContent.UpgradeTip, "#FFFFFF");
}

void SceneUpgrade::StartSleep() {
  if (IsConfirmed || isDeleting) return;
  IsConfirmed = true;
  StartCoroutine(SleepRoutine());
}

engine::Routine SceneUpgrade::SleepRoutine() {
  HideUI();
  if (sleepPanel) co_await sleepPanel->Sleep();
  else SleepPanel::Heal();
  Exit();
}

void SceneUpgrade::StartDelete() {
  if (isDeleting || IsConfirmed) return;
  StartCoroutine(DeleteCoroutine());
}

engine::Routine SceneUpgrade::DeleteCoroutine() {
  isDeleting = true;
  HideUI();
  auto* deck = Deck();
  ICardPicker* picker = Quillmoor::Service<ICardPicker>::Get();
  // With no deck, no cards or no picker there is nothing to choose, so the lock is released and
  // the panel returns.
  if (!deck || deck->CardList.empty() || !picker) {
    isDeleting = false;
    ShowUI();
    co_return;
  }
  // Shared flags, because the picker's callbacks may outlive this coroutine's locals.
  auto finished = std::make_shared<bool>(false);
  auto removed = std::make_shared<bool>(false);
  picker->OpenForSelection(
      deck->GetCard(),
      [finished, removed](const std::vector<ICardPicker::CardPtr>& picked) {
        *finished = true;
        auto* cards = Deck();
        // The wait is already marked finished, so an empty pick ends it with removed still false
        // and the visit is not used up.
        if (picked.empty() || !picked.front() || !cards) return;
        cards->RemoveCardsByReference({picked.front()->cardData});
        *removed = true;
      },
      ICardPicker::SortType::ByType, 1, 1, DeleteHint, true, [finished] { *finished = true; });
  while (!*finished && picker == Quillmoor::Service<ICardPicker>::Get() && picker->IsOpen()) co_await engine::NextFrame{};
  // The wait also ends when the picker closes or is replaced without calling back. Its address is
  // compared with the current service before IsOpen is called, so a replaced picker is not
  // touched.
  isDeleting = false;
  if (*removed) {
    IsConfirmed = true;
    Exit();
  } else {
    ShowUI();
  }
}

void SceneUpgrade::Exit() {
  // Lets a visit request the scene switch only once.
  if (exited_) return;
  exited_ = true;
  if (auto* switcher = SceneSwitcher::Instance()) switcher->Switch(SceneType::OverWorld);
}

}  // namespace Game::Scene::Upgrade
