/*
 * Answers the end of an action phase by gathering the friendly plants, picking one and giving it
 * armour. Nothing is remembered between phases, so the same plant may be picked again.
 */
#include "items/logic/Item_Pill.h"

#include <vector>

#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "framework/event/EventMgrCoroutine.h"
#include "items/logic/ItemBoard.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgrCoroutine;

void Item_Pill::OnAdd() {
  EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleEndCoroutine>(Quillmoor::Bind<&Item_Pill::OnPhaseEnd>(this), 0);
}

void Item_Pill::OnRemove() {
  EventMgrCoroutine::RemoveListener<EventDefine_Game::OnBattleEndCoroutine>(Quillmoor::Bind<&Item_Pill::OnPhaseEnd>(this));
}

engine::Routine Item_Pill::OnPhaseEnd(EventDefine_Game::OnBattleEndCoroutine*) {
  // Without a grid there is no lawn to read, so the phase ends with no effect.
  if (!Game::Scene::Battle::GridManager::Instance()) return {};
  std::vector<Game::Cards::CardDriver*> plants;
  for (Game::Cards::CardDriver* driver : Board::FriendlyDrivers())
    if (Board::IsFriendlyCreature(driver->GetCard())) plants.push_back(driver);
  const int index = Board::PickIndex(static_cast<int>(plants.size()));
  // A negative index means there was nothing to pick from, and it must not reach the cast below.
  if (index < 0) return {};
  plants[static_cast<size_t>(index)]->AddDefence(Armour);
  TriggerEffectFeedback();
  return {};
}

}  // namespace Game::ITEM::Logic
