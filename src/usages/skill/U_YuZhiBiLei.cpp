/*
 * Gives the chosen friendly creature armour, then has the player pick one card from the draw pile
 * and removes it from there. The armour comes first and stays, even when the pick cannot open or
 * is not confirmed.
 */
#include "usages/skill/U_YuZhiBiLei.h"

#include <memory>

#include "battle/CardPileDisplayer.h"
#include "battle/DeckManager.h"
#include "battle/IBattleUIServices.h"
#include "cards/CardDriver.h"
#include "framework/Service.h"
#include "usages/skill/PickFromList.h"
#include "usages/skill/SkillSteps.h"

namespace Game::Cards::Usage {

using Game::Scene::Battle::ICardPicker;

bool U_YuZhiBiLei::IsTargetType(Card* target) { return Steps::IsFriendCreature(target); }

engine::Routine U_YuZhiBiLei::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!target || !target->GetCard()) co_return;
  target->AddDefence(Defence());
  target->ShakeView();
  auto* deck = Game::Scene::Battle::DeckManager::Instance();
  if (!deck || !deck->drawPile || !Quillmoor::Service<ICardPicker>::Get() || deck->drawPile->IsEmpty()) co_return;
  // Shared with the pick routine, which reports through it; it is read only after that routine has
  // finished.
  auto outcome = std::make_shared<PickOutcome>();
  engine::Routine pick =
      PickFromList(deck->drawPile->GetCards(), ICardPicker::SortType::ByType, 1, 1, PickHint, outcome);
  co_await pick;
  // Anything but a confirmed choice of exactly one card leaves the pile as it was.
  if (!outcome->confirmed || outcome->picks.size() != 1) co_return;
  // The pile may have gone while the player chose.
  if (auto* still = Game::Scene::Battle::DeckManager::Instance(); still && still->drawPile)
    still->drawPile->RemoveCard(outcome->picks.front());
}

}  // namespace Game::Cards::Usage
