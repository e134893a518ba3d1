/*
 * Gives one deck creature a skill chosen from a small random offer. OnEnter draws the offer into
 * soList and lists the candidates, OnCardClick fills the slot, Confirm opens the option panel, and
 * a click there reaches ChooseSkill, which starts the ceremony and two timers. The first timer
 * changes the card and the second switches to the map. IsOver closes picking, confirming and
 * leaving as soon as a skill is accepted.
 */
#include "run/scenes/lake/SceneFire.h"

#include <algorithm>

#include "battle/CardInventory.h"
#include "cards/Card.h"
#include "cards/CardClass.h"
#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardSkillManager.h"
#include "cards/config/CardSkillSO.h"
#include "cards/view/CardForDisplay.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/anim/Timeline.h"
#include "engine/camera/VirtualCamera.h"
#include "framework/GameManager.h"
#include "run/RogueManager.h"
#include "run/scenes/ISceneDialogs.h"
#include "run/scenes/SceneSwitcher.h"
#include "run/scenes/lake/UpgradeOptionUI.h"
#include "run/scenes/lake/UpgradeSkillSO.h"
#include "run/scenes/picker/CardDisplayer.h"
#include "run/scenes/picker/CardSlot.h"

namespace Game::Scene {

std::vector<std::shared_ptr<Game::Cards::Card>> SceneFire::Candidates() {
  std::vector<std::shared_ptr<Game::Cards::Card>> cards;
  auto* run = Game::Rogue::RogueManager::Instance();
  auto* deck = run ? run->GetPlayerCardInventory() : nullptr;
  if (!deck) return cards;
  for (const auto& card : deck->GetCard()) {
    auto config = card ? card->Config() : nullptr;
    if (config && config->CardClass == Game::Cards::CardClass::Creature && !card->cardData->IsLakeSkilled)
      cards.push_back(card);
  }
  return cards;
}

void SceneFire::OnEnter() {
  soList.clear();
  if (auto list = UpgradeSkillSO::Load()) {
    std::vector<std::pair<float, std::shared_ptr<const Game::Cards::CardSkillSO>>> keyed;
    for (const auto& skill : list->skills)
      if (skill) keyed.emplace_back(engine::Random::Value(), skill);
    // Sorting by random keys and taking the front draws without repeating an entry: keys 0.7, 0.2,
    // 0.5 and 0.9 offer the second, third and first skill. A shorter list offers what it has.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size() && i < static_cast<size_t>(OfferedSkills); ++i)
      soList.push_back(std::make_shared<Game::Cards::CardSkillSO>(*keyed[i].second));
  }
  ChildObjectEnterAnimation();
  if (VCamera) VCamera->priority = LiveCameraPriority;
  if (displayer) {
    engine::Ref<SceneFire> self(this);
    displayer->SetCardSelectEvent([self](Game::UI::CardForDisplay* card) {
      if (self) self->OnCardClick(card);
    });
    displayer->Display(Candidates(), PickTip, false);
  }
  // Must come after soList is filled, since CanLeave compares the cards with the offer.
  if (leaveButton) leaveButton->SetActive(CanLeave());
}

engine::Routine SceneFire::OnBeginExit() {
  if (VCamera) VCamera->priority = 0;
  ChildObjectExitAnimation();
  co_return;
}

void SceneFire::OnCardClick(Game::UI::CardForDisplay* card) {
  if (IsOver || !card || !slot) return;
  if (displayer) ReturnHeldCard(*slot, *displayer, ReturnTweenDuration);
  slot->Receive(card);
}

void SceneFire::Confirm() {
  if (IsOver) return;
  Game::UI::CardForDisplay* held = slot ? slot->GetCurrentCard() : nullptr;
  if (!held || !held->card) {
    ShowUserTip(EmptySlotTip);
    return;
  }
  if (!optionUI) return;
  // Confirm can run again before a skill is chosen; without clearing, the same options would pile
  // up in the panel.
  optionUI->Clear();
  optionUI->ShowPanel();
  engine::Ref<SceneFire> self(this);
  for (const auto& skill : soList) {
    skill->IsMergeable = true;
    optionUI->DisplayUpgrade(*skill, [self, skill] {
      if (self) self->ChooseSkill(skill);
    });
  }
}

void SceneFire::ChooseSkill(std::shared_ptr<Game::Cards::CardSkillSO> skill) {
  if (IsOver || !skill) return;
  Game::UI::CardForDisplay* held = slot ? slot->GetCurrentCard() : nullptr;
  std::shared_ptr<Game::Cards::Card> card = held ? held->card : nullptr;
  if (!card || !card->SkillManager()) return;
  // This check comes before the timers and IsOver, so a refused choice costs nothing.
  if (card->SkillManager()->IsContainsSkill(*skill)) {
    // The card has it already: the player may confirm again and choose another.
    if (optionUI) optionUI->ClosePanel();
    return;
  }
  if (timeLine) {
    timeLine->SetActive(true);
    if (auto* ceremony = timeLine->GetComponent<engine::anim::Timeline>()) ceremony->Play();
  }
  if (auto* manager = Quillmoor::GameManager::Instance()) {
    // The action holds the card and the skill by shared pointer and does not touch the scene. At 7
    // seconds against 12 for the switch, the skill is on the card 5 seconds before the map is
    // asked for.
    manager->Delay(SkillAfterSeconds, [card, skill] {
      if (!card->SkillManager()) return;
      card->SkillManager()->AddCardSkill(*skill);
      // From here on Candidates leaves this card out, so a later lake does not offer it again.
      card->cardData->IsLakeSkilled = true;
      if (auto* run = Game::Rogue::RogueManager::Instance())
        if (auto* deck = run->GetPlayerCardInventory()) deck->NotifyInventoryChange();
    });
    manager->Delay(LeaveAfterSeconds, [] {
      if (auto* switcher = SceneSwitcher::Instance()) switcher->Switch(SceneType::OverWorld);
    });
  }
  if (optionUI) optionUI->ClosePanel();
  // Set at once and not when the skill arrives, or another option could be chosen during the 7
  // seconds between.
  IsOver = true;
}

bool SceneFire::CanLeave() const {
  if (IsOver) return false;
  // One card that lacks one offered skill is enough to keep the player here. With no candidates or
  // an empty offer the loops find nothing, and the way back opens.
  for (const auto& card : Candidates())
    for (const auto& skill : soList)
      if (card->SkillManager() && !card->SkillManager()->IsContainsSkill(*skill)) return false;
  return true;
}

void SceneFire::Leave() {
  if (left_ || !CanLeave()) return;
  left_ = true;
  if (auto* switcher = SceneSwitcher::Instance()) switcher->Switch(SceneType::OverWorld);
}

}  // namespace Game::Scene
