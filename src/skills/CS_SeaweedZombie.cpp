/*
 * Cancels hits by editing them: OnAdd hooks BeforeHurt onto the card's hurt event, and BeforeHurt
 * zeroes the damage when CanSourceDamageSeaweed refuses the attacker. That test measures which
 * cells the seaweed's own attack covers from where it stands, then looks for the attacker's cell
 * among them.
 */
#include "skills/CS_SeaweedZombie.h"

#include <algorithm>

#include "battle/grid/CardGrid.h"
#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillUtils.h"
#include "cards/ICardBoard.h"
#include "skills/CS_Attack.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {
namespace {

// The cells the attack's lanes reach, whatever the damage: the attack itself
// shows no range at 0 damage, but a seaweed that could then be hurt by nobody
// would keep the battle going for ever.
std::vector<CardGrid*> Reach(CS_Attack& attack, Card& owner, CardGrid* source) {
  // A list from the attack itself is taken as it is; the walk below only stands in when there is
  // none.
  if (auto cells = attack.GetAttackRangeList(source)) return *cells;
  std::vector<CardGrid*> cells;
  Game::Scene::Battle::GridManager* board = Game::Scene::Battle::GridManager::Instance();
  if (!board || !source) return cells;
  const int direction = owner.cardData->IsEnemy ? 1 : 0;
  const int range = owner.cardData->AttackRange();
  for (const auto& [offset, strikes] : attack.GetKeyvaluePairListInAttackModeDic()) {
    // Lanes can sit at zero or below after stance changes, and those strike nothing.
    if (strikes <= 0) continue;
    CardGrid* current = board->GetGrid(board->Row(*source), board->Col(*source) + offset);
    // Steps forward before recording, so the starting cell is not part of the reach. With offset 1
    // and range 3 from column 4, the walk starts in column 5 and records up to three cells ahead,
    // fewer where the board ends.
    for (int step = 0; current && step < range; ++step) {
      current = CardSkillUtils::FindNearGrid(direction, current);
      if (current) cells.push_back(current);
    }
  }
  return cells;
}

}  // namespace

void CS_SeaweedZombie::OnAdd() {
  if (card) card->OnHurt().AddListener(Quillmoor::Bind<&CS_SeaweedZombie::BeforeHurt>(this), 0);
}

void CS_SeaweedZombie::OnRemove() {
  if (card) card->OnHurt().RemoveListener(Quillmoor::Bind<&CS_SeaweedZombie::BeforeHurt>(this));
}

engine::Routine CS_SeaweedZombie::BeforeHurt(std::shared_ptr<AttackData> data, CardDriver* driver) {
  // Hits without damage pass untouched, so they show no text.
  if (!data || !driver || data->Damage <= 0) return {};
  if (CanSourceDamageSeaweed(data->attacker.Get(), driver)) return {};
  // The data is shared by pointer, so this write changes the hit for whoever else holds it.
  data->Damage = 0;
  Effects::ShowText(driver, "免疫", "#79d2ffff");
  return {};
}

bool CS_SeaweedZombie::CanSourceDamageSeaweed(ICardDriver* attacker, CardDriver* defender) {
  // An attacker that is null or not a CardDriver fails this cast, and its damage is cancelled.
  auto* source = dynamic_cast<CardDriver*>(attacker);
  if (!source || source->IsDead() || !source->TargetGrid() || !source->GetCard()) return false;
  if (!defender || !defender->TargetGrid() || !card) return false;
  Card* sourceCard = source->GetCard();
  if (sourceCard->cardData->CardClass != CardClass::Creature || sourceCard->IsTheSameForce(*card)) return false;
  auto attack = CS_Attack::GetAttackSkill(card);
  if (!attack) return false;
  const auto cells = Reach(*attack, *card, defender->TargetGrid());
  // Compares cell addresses, so the attacker must stand on the very cell object the reach lists.
  return std::find(cells.begin(), cells.end(), source->TargetGrid()) != cells.end();
}

}  // namespace Game::Cards::Skill
