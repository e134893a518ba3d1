#include "cards/CardUsage.h"

#include "cards/CardSkillInfo.h"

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

}  // namespace Game::Cards::Usage
