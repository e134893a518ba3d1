#include "cards/CardUsage.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillInfo.h"
#include "cards/ICardPlayServices.h"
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

void CardUsage::HandleCost() {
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
