/*
 * Gives usages their shared groundwork: the card and asset they work on, the payment and
 * announcement of a play, and the removal of the card's object. Until Init runs, card and Config
 * are null, and the code here skips whatever needs them. The root play routine reports failure at
 * once, so a class that really plays cards overrides it and calls HandleCost itself.
 */
#include "cards/CardUsage.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillInfo.h"
#include "cards/ICardPlayServices.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "framework/Service.h"
#include "framework/event/EventMgr.h"
#include "framework/event/GameEventMessage.h"

namespace Game::Cards::Usage {

std::shared_ptr<CardSkillInfo> CardUsage::GetCardSkillInfo() {
  if (!Config) return nullptr;
  return std::make_shared<CardSkillInfo>(*Config);
}

void CardUsage::Init(Card* owner, std::shared_ptr<CardUsageSO> so) {
  card = owner;
  Config = std::move(so);
}

void CardUsage::SetDriver(CardDriver* newDriver) { driver = newDriver; }

engine::Routine CardUsage::ExecuteAtTargetGrid(CardGrid*, std::function<void(bool)> OnExecuteEnd) {
  if (OnExecuteEnd) OnExecuteEnd(false);
  co_return;
}

engine::Routine CardUsage::KillOwner() {
  engine::Ref<CardDriver> owner(driver);
  if (!owner) co_return;
  // On the object itself, so the wait ends (and nothing reads it) if the object
  // is destroyed by someone else meanwhile.
  engine::Coroutine removal = owner->StartDriverCoroutine(owner->DestroySelf(true));
  co_await removal;
}

// Gathers the indexes of accepted entries first, so refused ones do not skew the odds; null
// entries are passed over and an empty predicate accepts the rest. With candidates {1, 4}, a draw
// of 1 takes list[4].
std::shared_ptr<const CardConfig> CardUsage::GetRandomFrom(ConfigList& list, const PopConditionDelegate& IsNeededCard) {
  std::vector<size_t> candidates;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] && (!IsNeededCard || IsNeededCard(*list[i]))) candidates.push_back(i);
  if (candidates.empty()) return nullptr;
  const size_t index = candidates[engine::Random::Range(0, static_cast<int32_t>(candidates.size()))];
  std::shared_ptr<const CardConfig> picked = list[index];
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  return picked;
}

void CardUsage::HandleCost() {
  // This return skips the message as well as the payment.
  if (driver && driver->cardStateType == CardStateType::Battle) return;
  if (card)
    if (ICardBattle* battle = Quillmoor::Service<ICardBattle>::Get()) battle->AddSunCount(-card->cardData->SunCost);
  using Used = Events::GameEvent::GameEventMessage::OnCardUsed;
  Used message;
  message.usedCard = card;
  message.usedDriver = driver;
  Quillmoor::Event::EventMgr::Trigger<Used>(&message);
}

}  // namespace Game::Cards::Usage
