/*
 * Holds a shared sun bonus one lower while the item is owned, and removes the item from the
 * coroutine event of a won battle.
 */
#include "items/logic/Item_UsurySunDebt.h"

#include "cards/state/GameGloabalState.h"
#include "framework/event/EventMgrCoroutine.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgrCoroutine;

void Item_UsurySunDebt::OnAdd() {
  GameGloabalState::FriendlySunPerTurnBonus -= 1;
  EventMgrCoroutine::AddListener<EventDefine_Game::OnGameWinCoroutine>(Quillmoor::Bind<&Item_UsurySunDebt::OnBattleWon>(this), 0);
}

void Item_UsurySunDebt::OnRemove() {
  GameGloabalState::FriendlySunPerTurnBonus += 1;
  EventMgrCoroutine::RemoveListener<EventDefine_Game::OnGameWinCoroutine>(Quillmoor::Bind<&Item_UsurySunDebt::OnBattleWon>(this));
}

engine::Routine Item_UsurySunDebt::OnBattleWon(EventDefine_Game::OnGameWinCoroutine*) {
  // The sun is not given back here but in OnRemove; raising the bonus here as well would count it
  // twice.
  RemoveSelf();
  // With no co_await the body runs as a plain call, and the empty routine leaves nothing to wait
  // for.
  return {};
}

}  // namespace Game::ITEM::Logic
