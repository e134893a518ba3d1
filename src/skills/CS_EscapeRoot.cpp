/*
 * Swaps a dying card for a random ash plant on the same cell and the same side. The old card
 * leaves the cell before the new one is created there, and a potato mine goes through its growth
 * step at once.
 */
#include "skills/CS_EscapeRoot.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "battle/grid/CardGrid.h"
#include "cards/AshPlantUtility.h"
#include "cards/CardFactory.h"
#include "skills/CS_Grow.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

engine::Routine CS_EscapeRoot::OnCardKilled(CardDriver* driver) {
  if (!driver || !driver->GetCard()) return {};
  driver->DieWithAnimation = false;
  CardGrid* cell = driver->TargetGrid();
  if (!cell) return {};
  // Row, column and side are read before the cell is emptied, since the new card is built from
  // them.
  const int row = cell->Row;
  const int col = cell->Col;
  const bool isEnemy = driver->GetCard()->cardData->IsEnemy;
  cell->RemoveCard();
  const auto& ashTypes = AshPlantUtility::GetAshTypes();
  const CardType chosen = ashTypes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ashTypes.size())))];
  CardDriver* spawned = CardFactory::CreateCardAtGrid(chosen, row, col, isEnemy, CardGrid::PlacementType::Normal);
  TryInstantGrowPotatoMine(chosen, spawned);
  return {};
}

// Performs the growth of CS_Grow without its delay: picture, new skill, then removal of the
// growing skill. Other types, a failed spawn or a card without CS_Grow are left as they are.
void CS_EscapeRoot::TryInstantGrowPotatoMine(CardType chosen, CardDriver* spawnedDriver) {
  if (chosen != CardType::PotatoMine || !spawnedDriver || !spawnedDriver->GetCard()) return;
  Buff::CardSkillManager* manager = spawnedDriver->GetCard()->SkillManager();
  std::shared_ptr<CS_Grow> grow;
  if (!manager->TryGetSkill(grow)) return;
  grow->SetArt(spawnedDriver, "AfterSprite");
  const std::string newSkill = grow->GetVal<std::string>("NewSkill");
  if (!newSkill.empty()) manager->AddCardSkill(newSkill, false);
  manager->RemoveSkill(typeid(CS_Grow));
  Effects::Shake(spawnedDriver);
  Effects::Flash(spawnedDriver, engine::Color(1, 1, 1, 1));
}

}  // namespace Game::Cards::Skill
