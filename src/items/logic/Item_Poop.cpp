/*
 * Offers the player's plants for a pick and adds a skill to the chosen one. The work is split in
 * two: OnAcquire builds the list and starts the picker coroutine, and the callback applies the
 * result when the answer comes.
 */
#include "items/logic/Item_Poop.h"

#include <memory>
#include <vector>

#include "battle/CardInventory.h"
#include "cards/Card.h"
#include "cards/CardFactory.h"
#include "cards/CardSkillManager.h"
#include "items/PassiveItem.h"
#include "items/logic/ItemBoard.h"
#include "items/logic/ItemCardPick.h"
#include "run/Player.h"
#include "run/RogueManager.h"
#include "skills/CS_Dirty.h"

namespace Game::ITEM::Logic {

void Item_Poop::OnAcquire() {
  auto* rogue = Game::Rogue::RogueManager::Instance();
  // Without a picker no choice could be made, so no cards are built.
  if (!rogue || !rogue->player || !rogue->player->inventory.get() || !HasCardPicker()) return;
  std::vector<std::shared_ptr<Game::Cards::Card>> plants;
  for (const auto& record : rogue->player->inventory.get()->CardList) {
    if (!Board::IsFriendlyCreature(record.get())) continue;
    auto card = Game::Cards::CardFactory::CreateCard(record);
    // Plants that already have the skill are left out.
    if (card && card->SkillManager() && !card->SkillManager()->IsContainsSkill<Game::Cards::Skill::CS_Dirty>())
      plants.push_back(std::move(card));
  }
  if (plants.empty()) return;
  // The events outlive any one owned copy, so a late answer never reaches a freed logic.
  auto feedback = item ? item->TriggerEffectEvent : nullptr;
  // The callback captures only the feedback event and not this; with no item the skill is still
  // added, just without feedback.
  rogue->StartCoroutine(PickOneCard(std::move(plants), Hint, [feedback](const std::shared_ptr<Game::Cards::Card>& card) {
    if (!card->SkillManager()) return;
    card->SkillManager()->AddCardSkill(SkillName, true);
    card->SkillManager()->NotifySkillDataChanged();
    if (feedback) feedback->Invoke();
  }));
}

}  // namespace Game::ITEM::Logic
