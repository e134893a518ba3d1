/*
 * Implements the battle and run commands behind the console. Each command fetches the object it
 * acts on and, when that is missing, logs a message and returns with the console still open.
 * Commands that change scene or show something close the console as well, while drawing, joining a
 * card and lowering health leave it open for the next line. The enumeration table at the top
 * serves both the parsing of typed battle names and the lookup of battle assets.
 */
#include "console/BattleCmds.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/DeckManager.h"
#include "battle/SceneBattle.h"
#include "cards/config/ConfigLoader.h"
#include "console/CommandGuards.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "events/gameevent/GameEventMgr.h"
#include "console/CommandCollection.h"
#include "console/CommandParameterHintRegistry.h"
#include "run/Player.h"
#include "run/RogueManager.h"
#include "run/scenes/SceneSwitcher.h"

using Fight = Game::ConsoleCmds::BattleCmds::FightTestName;

const Quillmoor::EnumNameTable<Fight>& Quillmoor::EnumNames<Fight>::Table() {
  // Built on the first call and kept. Fight appends these strings to its asset folders, so a row
  // must match the asset name letter for letter, and a new test battle needs a row here besides
  // its enumeration member.
  static const EnumNameTable<Fight> table{{Fight::court_weak_1, "court_weak_1"},
                                          {Fight::court_weak_2, "court_weak_2"},
                                          {Fight::court_weak_3, "court_weak_3"},
                                          {Fight::court_weak_4_weedkiller, "court_weak_4_weedkiller"},
                                          {Fight::court_weak_5_vagrant, "court_weak_5_vagrant"},
                                          {Fight::court_strong_slime, "court_strong_slime"},
                                          {Fight::court_strong_warrior, "court_strong_warrior"},
                                          {Fight::court_strong_3, "court_strong_3"},
                                          {Fight::elite_Guargature, "elite_Guargature"},
                                          {Fight::court_strong_hyponShroomZombie, "court_strong_hyponShroomZombie"},
                                          {Fight::elite_BruteZombie, "elite_BruteZombie"},
                                          {Fight::court_strong_ghosts, "court_strong_ghosts"},
                                          {Fight::court_strong_drill, "court_strong_drill"},
                                          {Fight::boss_1, "boss_1"},
                                          {Fight::tutorial, "tutorial"},
                                          {Fight::beach_weak_1, "beach_weak_1"},
                                          {Fight::beach_weak_2, "beach_weak_2"}};
  return table;
}

namespace Game::ConsoleCmds {

void BattleCmds::Win() {
  auto* manager = BattleOrReport();
  if (!manager) return;
  CloseConsole();
  manager->WinTheGame();
}

void BattleCmds::Lose() {
  // Goes through the run manager and not the battle manager, so a run can be lost outside a battle
  // too.
  auto* run = Game::Rogue::RogueManager::Instance();
  if (!run) {
    engine::Log::Error("run manager is null");
    return;
  }
  run->LoseGame();
  CloseConsole();
}

void BattleCmds::JoinCard(Game::Cards::CardType type) {
  // A type without a card configuration is reported by the card factory and adds nothing.
  if (auto* manager = BattleOrReport()) manager->JoinCardInHand(type);
}

void BattleCmds::DrawCard(int count) {
  auto* manager = BattleOrReport();
  if (!manager) return;
  // The deck manager is a pointer of its own, tested once here before the loop dereferences it.
  if (!manager->DeckMgr) {
    engine::Log::Error("deck manager is null");
    return;
  }
  // A count of 0 or -3 still draws one card; 5 draws five.
  for (int i = 0; i < std::max(1, count); ++i) manager->DeckMgr->DrawSingleCard();
}

void BattleCmds::Fight(FightTestName name) {
  const std::string battle = Quillmoor::EnumToString(name);
  // For court_weak_1 this tries BattleConfig/Court/Battle/court_weak_1 first, and the Beach folder
  // only when that is absent.
  const bool found = engine::Resources::Exists(CourtBattlePath + battle) || engine::Resources::Exists(BeachBattlePath + battle);
  // The folders only decide whether to look; the asset itself is fetched by its bare name. A null
  // from either step ends in the same message below.
  auto config = found ? Game::Cards::ConfigLoader::FindBattleAsset(battle) : nullptr;
  if (!config) {
    engine::Log::Info("cant find battle config");
    return;
  }
  auto* switcher = Game::Scene::SceneSwitcher::Instance();
  if (!switcher) {
    engine::Log::Error("[BattleCmds] no scene switcher: battles are played in the game scene");
    return;
  }
  // The callback holds its own copy of config because it runs after this function has returned,
  // when a reference to the local would dangle.
  switcher->AppendSwitchToCmd(Game::Scene::SceneType::Battle, [config](Game::Scene::SceneBase* scene) {
    // The cast gives null for a scene of another type, which then skips Init.
    if (auto* battleScene = dynamic_cast<Game::Scene::Battle::SceneBattle*>(scene)) battleScene->Init(config);
    // The run manager is looked up when the callback runs; without one the battle is still set up,
    // just not saved.
    if (auto* run = Game::Rogue::RogueManager::Instance()) run->SaveCurrent(Game::Scene::SceneType::Battle, config);
  });
  // Closed at once, before the switch runs.
  CloseConsole();
}

void BattleCmds::EventTest() {
  auto* run = Game::Rogue::RogueManager::Instance();
  if (!run) {
    engine::Log::Error("run manager is null");
    return;
  }
  run->DisplayNextEvents();
  CloseConsole();
}

void BattleCmds::AddItem(Game::ITEM::ItemType type) {
  auto* player = RunPlayerOrReport();
  if (!player) return;
  player->AddItem(type);
  CloseConsole();
}

void BattleCmds::PlayerHpDown(int value) {
  auto* player = RunPlayerOrReport();
  if (!player) return;
  // The value is widened before it is negated, since the negation of the lowest int does not fit
  // an int. Health 50 with value 20 passes 30 on; a negative value raises health.
  player->data.SetHealth(ClampedSum(player->data.Health(), -static_cast<long long>(value)));
}

void BattleCmds::OpenEventById(std::string eventId) {
  // True for an empty id as well as one made of blanks only. Other ids are passed on as typed,
  // outer blanks included.
  if (eventId.find_first_not_of(" \t\r\n") == std::string::npos) {
    engine::Log::Error("event id is empty");
    return;
  }
  auto* events = Game::GameEvent::GameEventMgr::Instance();
  if (!events) {
    engine::Log::Error("game event manager is null");
    return;
  }
  if (events->DebugDisplayEventById(eventId, 0)) CloseConsole();
}

void BattleCmds::RegisterEventConsoleHints() {
  using Quillmoor::SimpleConsole::CommandCollection;
  // Finds the operation by its registered type and name, so the commands must be registered before
  // this runs.
  auto method = CommandCollection::Shared().FindMethod("BattleCmds", "OpenEventById");
  if (!method) return;
  // The pointer serves only to build the registry's text key and is not stored, so the local owner
  // may go away afterwards.
  Quillmoor::SimpleConsole::CommandParameterHintRegistry::Register(
      method.get(), 0, [] { return Game::GameEvent::GameEventMgr::GetAllLuaEventIds(); });
}

}  // namespace Game::ConsoleCmds
