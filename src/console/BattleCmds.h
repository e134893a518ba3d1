// Console commands on the battle and the run: win or lose, a card into the hand,
// draws, the player's health, and the test battles by name. Battle commands
// outside a battle only log that they are not in one.
#pragma once
#include <string>

#include "cards/CardType.h"
#include "cards/ItemType.h"
#include "framework/config/EnumNames.h"

namespace Game::ConsoleCmds {

class BattleCmds {
 public:
  // The test battles; each name is the name of a battle configuration asset.
  enum class FightTestName : int {
    court_weak_1 = 0,
    court_weak_2 = 1,
    court_weak_3 = 2,
    court_weak_4_weedkiller = 3,
    court_weak_5_vagrant = 4,
    court_strong_slime = 5,
    court_strong_warrior = 6,
    court_strong_3 = 7,
    elite_Guargature = 8,
    court_strong_hyponShroomZombie = 9,
    elite_BruteZombie = 10,
    court_strong_ghosts = 11,
    court_strong_drill = 12,
    boss_1 = 13,
    tutorial = 14,
    beach_weak_1 = 15,
    beach_weak_2 = 16
  };
  // Where the test battles' configurations are looked for, in this order.
  static constexpr const char* CourtBattlePath = "BattleConfig/Court/Battle/";
  static constexpr const char* BeachBattlePath = "BattleConfig/Beach/";

  // "win": closes the console and wins the battle at once.
  static void Win();
  // "lose": loses the run, then closes the console.
  static void Lose();
  // "hand": a new friendly card of the type joins the hand.
  static void JoinCard(Game::Cards::CardType type);
  // "draw": at least one card, each a draw step of the global sequence.
  static void DrawCard(int count);
  // "fight": closes the console and switches to a fresh battle scene playing the
  // test battle of that name; a name with no configuration in either folder
  // changes nothing.
  static void Fight(FightTestName name);
  // "item": the run's player gets the item (nothing when it is owned), then
  // the console closes.
  static void AddItem(Game::ITEM::ItemType type);
  // "player healthdown": the player's health minus the value, through its clamp.
  static void PlayerHpDown(int value);

  // "events random": a random event of the current map, as an event node
  // shows one, then the console closes.
  static void EventTest();
  // "events open": shows the random event of that id without its conditions
  // (layer 0) and closes the console when it was shown.
  static void OpenEventById(std::string eventId);

  // Start-up: proposals of the Lua event ids for the "events open" id, read
  // anew from the script at every request; nothing without that command.
  static void RegisterEventConsoleHints();
};

}  // namespace Game::ConsoleCmds

template <>
struct Quillmoor::EnumNames<Game::ConsoleCmds::BattleCmds::FightTestName> {
  static const EnumNameTable<Game::ConsoleCmds::BattleCmds::FightTestName>& Table();
};
