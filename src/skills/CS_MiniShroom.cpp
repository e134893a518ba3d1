/*
 * Listens to the card's death while a driver is bound and answers a death in battle with two fresh
 * copies. The copies are created first, then shown flying to the discard pile if the panel service
 * exists, and only then handed to the deck. Binding and unbinding must come in pairs, since the
 * listener points at this skill.
 */
#include "skills/CS_MiniShroom.h"

#include "battle/DeckManager.h"
#include "battle/IBattleUIServices.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardFactory.h"
#include "cards/CardSkillManager.h"
#include "framework/Service.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

using Game::Scene::Battle::DeckManager;
using Game::Scene::Battle::ICardTweenPanel;

void CS_MiniShroom::OnDriverBind(CardDriver* driver) {
  if (driver && driver->GetCard()) driver->GetCard()->OnDead().AddListener(Quillmoor::Bind<&CS_MiniShroom::OnDead>(this));
}

void CS_MiniShroom::OnDriverDisBind(CardDriver* driver) {
  if (driver && driver->GetCard()) driver->GetCard()->OnDead().RemoveListener(Quillmoor::Bind<&CS_MiniShroom::OnDead>(this));
}

engine::Routine CS_MiniShroom::OnDead(std::shared_ptr<AttackData>, CardDriver* driver) {
  if (!driver || driver->cardStateType != CardStateType::Battle || !driver->GetCard()) co_return;
  const CardType type = driver->GetCard()->cardData->CardType;
  std::vector<std::shared_ptr<Card>> copies{CardFactory::CreateCard(type), CardFactory::CreateCard(type)};
  if (auto* panel = Quillmoor::Service<ICardTweenPanel>::Get()) {
    // Position and type are read before the first wait; nothing after it touches the driver, which
    // may be gone by then.
    const glm::vec3 from = driver->Position();
    for (const auto& copy : copies)
      if (copy) panel->CardEnterPileTween(copy, from, ICardTweenPanel::DiscardPilePos, 1.0f);
    co_await engine::WaitSeconds{0.2f};
  }
  for (const auto& copy : copies) {
    // The deck is looked up again for each copy because waits lie between them.
    if (auto* deck = DeckManager::Instance(); deck && copy) deck->PutCardIntoDiscardPile(copy);
    co_await engine::WaitSeconds{0.1f};
  }
}

}  // namespace Game::Cards::Skill
