/*
 * Each action plays a shake and flash, waits briefly, then awaits a loop that creates the Wither
 * cards one by one and puts each into the discard pile.
 */
#include "skills/CS_WeedkillerZombie.h"

#include <algorithm>

#include "battle/DeckManager.h"
#include "battle/IBattleUIServices.h"
#include "cards/CardDriver.h"
#include "cards/CardFactory.h"
#include "framework/Service.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

using Game::Scene::Battle::ICardTweenPanel;

// A "value" of 0 or -3 still gives 1.
int CS_WeedkillerZombie::Value() const { return std::max(1, GetVal<int>("value")); }

engine::Routine CS_WeedkillerZombie::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver* driver) {
  Effects::Shake(driver);
  Effects::Flash(driver, engine::Color(0.627451f, 0.1254902f, 0.9411765f, 1.0f));
  co_await engine::WaitSeconds{0.2f};
  co_await PutWitherIntoPlayerDiscard(driver);
}

engine::Routine CS_WeedkillerZombie::PutWitherIntoPlayerDiscard(CardDriver* driver) {
  const int count = Value();
  for (int i = 0; i < count; ++i) {
    auto wither = CardFactory::CreateCard(CardType::Wither, false);
    // A failed creation ends the whole loop, not just this round; cards already in the pile stay
    // there.
    if (!wither) co_return;
    auto* panel = Quillmoor::Service<ICardTweenPanel>::Get();
    // The flight is for show: without a panel or driver the card still reaches the pile.
    if (panel && driver) panel->CardEnterPileTween(wither, driver->Position(), ICardTweenPanel::DiscardPilePos, 1.0f);
    // Waits in each round, so three cards take 0.6 seconds in all.
    co_await engine::WaitSeconds{0.2f};
    if (auto* deck = Game::Scene::Battle::DeckManager::Instance()) deck->PutCardIntoDiscardPile(wither);
  }
}

}  // namespace Game::Cards::Skill
