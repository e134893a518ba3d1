/*
 * Gives skill effects small null-tolerant checks and actions on cards, cells and sounds. The
 * checks build on each other, and the actions pass their work to the driver, the grid or the audio
 * manager.
 */
#include "usages/skill/SkillSteps.h"

#include "battle/grid/CardGrid.h"
#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "engine/Object.h"
#include "framework/audio/Audio3DManager.h"

namespace Game::Cards::Usage::Steps {

using Game::Scene::Battle::GridManager;

// A card without data is no friend, but that doesn't make it an enemy; test for enemies
// separately.
bool IsFriend(const Card* card) { return card && card->cardData && !card->cardData->IsEnemy; }

bool IsCreature(const Card* card) { return card && card->cardData && card->cardData->CardClass == CardClass::Creature; }

bool IsFriendCreature(const Card* card) { return IsFriend(card) && IsCreature(card); }

bool IsLive(const CardDriver* driver) { return driver && driver->GetCard() && !driver->IsDead(); }

void MoveTo(CardDriver& driver, CardGrid& cell) {
  cell.SetCard(&driver, false, false, Game::Events::GameEvent::OnCardDisplayPlacementType::Normal);
}

void Flash(CardDriver& driver, float inTime, float holdTime, float outTime) {
  driver.FlashView(engine::Color(1, 1, 1, 1), inTime, holdTime, outTime);
}

void PlayAt(const std::string& key, const glm::vec3& position, float volume) {
  if (auto* audio = Quillmoor::Audio::Audio3DManager::Instance()) audio->PlayAtPosition(key, position, volume, 1.0f);
}

CardGrid* NextRow(const CardGrid* cell) {
  GridManager* grid = GridManager::Instance();
  // From row 2, column 3 this asks the grid for row 3, column 3.
  return cell && grid ? grid->GetGrid(cell->Row + 1, cell->Col) : nullptr;
}

engine::Routine Kill(CardDriver* driver) {
  engine::Ref<CardDriver> dying(driver);
  // A missing or already dead card ends the routine at once, so a second kill doesn't start the
  // death again.
  if (!dying || dying->IsDead()) co_return;
  engine::Routine death = dying->OnDeadCoroutine(CardDriverRef{});
  co_await death;
}

}  // namespace Game::Cards::Usage::Steps
