/*
 * Spends one copy of the "RestCopyCount" budget per action: Execute picks a random usable
 * neighbour, lowers the count and awaits SelfCopy, which creates the card and hands it the lowered
 * count. Origin and copy then hold separate budgets, so copies can copy in turn until their own
 * counts run out.
 */
#include "skills/CS_SelfReproduction.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include <algorithm>
#include <array>
#include "battle/grid/CardGrid.h"
#include "cards/CardConfig.h"
#include "cards/CardFactory.h"
#include "cards/CardSkillUtils.h"
#include "cards/CardUsage.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

namespace {

// A creature placed by the placement usage only goes where it could be planted:
// on the kinds its definition lists, as the placement usage reads them.
bool Accepts(const Card& card, const CardGrid& cell) {
  // A card with no usage, or with another usage script, may go on any kind of cell. Under
  // "Usage_Display" a missing definition or an empty list refuses them all.
  const Usage::CardUsage* usage = card.Usage();
  if (!usage || !usage->Config || usage->Config->ScriptObject != "Usage_Display") return true;
  std::shared_ptr<const CardConfig> config = card.Config();
  if (!config) return false;
  const auto& kinds = config->plantableGridTypList;
  return std::find(kinds.begin(), kinds.end(), cell.gridType) != kinds.end();
}

}  // namespace

engine::Routine CS_SelfReproduction::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver* driver) {
  if (RestCopyCount() <= 0 || !driver || !card) co_return;
  std::array<int, 4> directions{0, 1, 2, 3};
  // Shuffles the directions in place, which makes the first usable cell found below a random
  // choice. Four numbers are drawn even if no neighbour turns out to be free.
  for (int i = 0; i < 4; ++i) std::swap(directions[i], directions[engine::Random::Range(i, 4)]);
  CardGrid* target = nullptr;
  for (int direction : directions) {
    CardGrid* cell = CardSkillUtils::FindNearGrid(direction, driver->TargetGrid());
    if (cell && cell->IsEmpty() && Accepts(*card, *cell)) {
      target = cell;
      break;
    }
  }
  if (!target) co_return;
  // Has to come before SelfCopy, which reads the count again: with 3 left, the origin drops to 2
  // and its copy also gets 2.
  SetRestCopyCount(RestCopyCount() - 1);
  co_await SelfCopy(target, driver);
  co_await engine::WaitSeconds{0.2f};
}

engine::Routine CS_SelfReproduction::SelfCopy(CardGrid* targetGrid, CardDriver* originCard) {
  if (!originCard || !originCard->GetCard() || !targetGrid) co_return;
  CardDriver* copy = CardFactory::CopyCardAtGrid(*originCard->GetCard(), targetGrid);
  if (!copy || !copy->GetCard()) co_return;
  std::shared_ptr<CS_SelfReproduction> copied;
  if (copy->GetCard()->SkillManager()->TryGetSkill(copied)) copied->SetRestCopyCount(RestCopyCount());
  originCard->FlashView(engine::Color(0.5f, 0.5f, 0.5f, 0.5f), 0.1f, 0.2f, 0.2f);
  co_await Effects::ShakeRotationY(originCard, 0.5f, 10);
}

}  // namespace Game::Cards::Skill
