#include "cards/CardSkillUtils.h"

#include "cards/Card.h"
#include "cards/CardSkillManager.h"
#include "engine/ClassRegistry.h"

namespace Game::Cards {

bool CardSkillUtils::IsAbleToAddBuff(const std::string& className, Card* card) {
  auto probe = engine::ClassRegistry::Create<Skill::CardSkillBase>(className);
  if (!probe) return false;
  probe->card = card;
  auto* buff = dynamic_cast<Buff::CardBuff*>(probe.get());
  if (!buff) return true;
  buff->SetBuffManager(card ? card->SkillManager() : nullptr);
  return buff->IsAbleToAdd();
}

}  // namespace Game::Cards
