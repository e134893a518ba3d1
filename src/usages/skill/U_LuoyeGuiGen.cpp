#include "usages/skill/U_LuoyeGuiGen.h"

#include <memory>

#include "battle/CardPileDisplayer.h"
#include "battle/DeckManager.h"
#include "battle/IBattleUIServices.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardFactory.h"
#include "engine/Transform.h"
#include "framework/Service.h"
#include "usages/skill/SkillSteps.h"

namespace Game::Cards::Usage {

using Game::Scene::Battle::ICardTweenPanel;

bool U_LuoyeGuiGen::IsTargetType(Card* target) { return Steps::IsFriendCreature(target); }

engine::Routine U_LuoyeGuiGen::HandleExecute() {
  engine::Ref<CardDriver> target = targetCardDriver;
  if (!target || !target->GetCard()) co_return;
  std::shared_ptr<Card> copy = CardFactory::CopyCard(*target->GetCard());
  if (!copy) co_return;
  copy->cardData->ActualDamage += value();
  const glm::vec3 from = target->transform().position();

  // The target always dies, so the card is never in play and in the pile at
  // once; without the flight panel only the flight is left out.
  co_await Steps::Kill(target.Get());
  if (auto* panel = Quillmoor::Service<ICardTweenPanel>::Get()) {
    constexpr float delay = 0.3f;
    panel->CardEnterPileTween(copy, from, ICardTweenPanel::DrawPilePos, delay);
    co_await engine::WaitSeconds{ICardTweenPanel::GetCardEnterPileTweenTotalDuration(delay)};
  }
  auto* deck = Game::Scene::Battle::DeckManager::Instance();
  if (deck && deck->drawPile) deck->drawPile->PushCardFromBottom(copy);
}

}  // namespace Game::Cards::Usage
