// The whole surface through which the random-event script changes the run:
// money, health, maximum health, items, cards in the deck, scene changes and the
// operations in which the player picks cards. Every operation is registered with
// the script's state as EventEffectBridge.<name>; enumeration arguments are
// given by number or by name (CardType.PeaShooter as 6 or "PeaShooter"), and a
// wrong argument fails the script's call with Lua's usual message.
//
// The run is reached through IEventRun at each call, the scenes through the
// scene switcher. The card-picking requests are in EventRequests.
#pragma once
#include <string>
#include <vector>

#include "cards/CardType.h"
#include "cards/ItemType.h"
#include "framework/scene/SceneType.h"

namespace engine::script {
class LuaState;
}

namespace Game::GameEvent {

class EventEffectBridge {
 public:
  static bool SpendMoney(int amount);
  // In base units: the stored base drops by the amount divided by the run-wide
  // multiplier, rounded up, so the maximum never rises and drops at least by
  // the amount.
  static bool LoseMaxHp(int amount);
  static bool LoseHp(int amount);
  // False without a scene switcher; true once the switch is asked for, also when
  // the switcher then ignores it (a switch already running).
  static bool OpenScene(Game::Scene::SceneType sceneType);
  static void GainMoney(int amount);
  static void GainRandomItem(const std::vector<Game::ITEM::ItemType>& itemTypes);
  static void GainItem(Game::ITEM::ItemType itemType);
  static void GainCard(Game::Cards::CardType cardType);
  static void GainCards(Game::Cards::CardType cardType, int count);
  static void GainRandomCard(const std::vector<Game::Cards::CardType>& cardTypes);
  static bool IsMobilePlatform();

  // The names the script sees, in the order they are registered.
  static const std::vector<std::string>& OperationNames();
  static void RegisterWith(engine::script::LuaState& lua);
};

}  // namespace Game::GameEvent
