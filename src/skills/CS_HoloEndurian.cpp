/*
 * Strikes back from the card's hurt event, hooked when the skill is added and unhooked when it is
 * removed. The target is drawn at random from the board's enemy cards, whoever dealt the hit.
 */
#include "skills/CS_HoloEndurian.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include <string>
#include "battle/grid/GridManager.h"
#include "engine/Log.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

void CS_HoloEndurian::OnAdd() {
  if (card) card->OnHurt().AddListener(Quillmoor::Bind<&CS_HoloEndurian::OnTakeDamage>(this), 0);
}

void CS_HoloEndurian::OnRemove() {
  if (card) card->OnHurt().RemoveListener(Quillmoor::Bind<&CS_HoloEndurian::OnTakeDamage>(this));
}

engine::Routine CS_HoloEndurian::OnTakeDamage(std::shared_ptr<AttackData>, CardDriver*) {
  auto* grid = Game::Scene::Battle::GridManager::Instance();
  if (!grid) return {};
  const auto enemies = grid->GetAllEnemyCardDriver();
  // The random pick needs at least one entry, so an empty board ends the answer here.
  if (enemies.empty()) return {};
  CardDriver* target = Effects::PickRandom(enemies);
  if (!target || !target->GetCard()) return {};
  const int damage = GetVal<int>("value");
  // Taken before the hit, because the damage may kill the target and the log line still needs its
  // name.
  const std::string name = target->GetCard()->ToString();
  target->Hurt(damage);
  engine::Log::Info("全息榴莲反击: 对 " + name + " 造成 " + std::to_string(damage) + " 点伤害");
  return {};
}

}  // namespace Game::Cards::Skill
