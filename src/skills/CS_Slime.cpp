/*
 * Does its work from the card's death event, which OnAdd hooks and OnRemove unhooks. DeadGenerate
 * gathers the free cells, shuffles them, keeps at most two and fills them one after another.
 */
#include "skills/CS_Slime.h"

#include <vector>

#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardFactory.h"
#include "framework/ListExtensions.h"

namespace Game::Cards::Skill {

using Game::Scene::Battle::GridManager;

engine::Routine CS_Slime::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) { return {}; }

void CS_Slime::OnAdd() {
  if (card) card->OnDead().AddListener(Quillmoor::Bind<&CS_Slime::DeadGenerate>(this));
}

void CS_Slime::OnRemove() {
  if (card) card->OnDead().RemoveListener(Quillmoor::Bind<&CS_Slime::DeadGenerate>(this));
}

engine::Routine CS_Slime::DeadGenerate(std::shared_ptr<AttackData>, CardDriver* driver) {
  auto* grid = GridManager::Instance();
  if (!driver || !driver->TargetGrid() || !grid || !driver->GetCard()) co_return;
  CardGrid* own = driver->TargetGrid();
  // Copied before the first wait, so the loop below does not depend on the dead card still being
  // there.
  const bool isEnemy = driver->GetCard()->cardData->IsEnemy;
  std::vector<CardGrid*> cells;
  // Its own cell counts only if the dying card no longer fills it.
  if (own->IsEmpty()) cells.push_back(own);
  for (auto dir : {GridManager::GridDir::up, GridManager::GridDir::down, GridManager::GridDir::left,
                   GridManager::GridDir::right})
    if (CardGrid* near = grid->GetNearGrid(own, dir); near && near->IsEmpty()) cells.push_back(near);
  // The list shuffle's own generator, as for every list shuffle.
  Quillmoor::ListExtensions::Shuffle(cells);
  // The loop waits between cells, so it holds references instead of raw pointers; one that has
  // become null by its turn is skipped.
  std::vector<engine::Ref<CardGrid>> chosen;
  // Of five free cells two are kept, of one just that one, and with none nothing is created.
  for (size_t i = 0; i < cells.size() && i < 2; ++i) chosen.emplace_back(cells[i]);
  for (const auto& ref : chosen) {
    co_await engine::WaitSeconds{0.1f};
    CardGrid* cell = ref.Get();
    // Something may have stepped in meanwhile; a card never lands on another.
    if (!cell || !cell->IsEmpty()) continue;
    CardFactory::CreateCardAtGrid(CardType::Zombie_LittleSlime, cell->Row, cell->Col, isEnemy,
                                  CardGrid::PlacementType::Normal);
  }
}

}  // namespace Game::Cards::Skill
