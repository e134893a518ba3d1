#include "game/GameBootstrap.h"

#include "battle/BattleSubsystem.h"
#include "cards/CardFactory.h"
#include "cards/CardsSubsystem.h"
#include "cards/config/ConfigLoader.h"
#include "cards/state/GameGloabalState.h"
#include "console/BattleCmds.h"
#include "console/ConsoleSubsystem.h"
#include "effects/EffectsSubsystem.h"
#include "effects/desk/MonitorController.h"
#include "engine/Scenes.h"
#include "events/EventsSubsystem.h"
#include "events/dialogue/DialogDataBase.h"
#include "events/dialogue/NPCDefineLoader.h"
#include "framework/GameGlobalConfigSet.h"
#include "framework/UserSetting.h"
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"
#include "framework/input/MyInput.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameScenes.h"
#include "items/ItemsSubsystem.h"
#include "skills/SkillsSubsystem.h"
#include "ui/UISubsystem.h"
#include "usages/UsagesSubsystem.h"

namespace game {

void GameBootstrap::RegisterAll() {
  // The usages claim their class names before the cards register a stand-in for
  // the unclaimed ones, and the battle's templates wrap the cards' templates.
  Game::Cards::Usage::RegisterSubsystem();
  Game::Cards::RegisterSubsystem();
  Game::Scene::Battle::RegisterSubsystem();
  Game::Cards::Skill::RegisterSubsystem();
  Game::ITEM::RegisterSubsystem();
  Game::Dialog::RegisterSubsystem();
  Game::UI::RegisterSubsystem();
  Game::UI::Effects::RegisterSubsystem();
  Game::ConsoleCmds::RegisterSubsystem();
  GameScenes::Register();
}

bool GameBootstrap::Start(const std::string& firstScene) {
  // Subsystem registration, first of all.
  Quillmoor::Event::EventMgr::Init();
  Quillmoor::Event::EventMgrCoroutine::Init();

  // Before the first scene loads; none of these depends on another.
  Quillmoor::UserSetting::Init();
  Quillmoor::GameGlobalConfigSet::Init();
  Game::Dialog::DialogDataBase::Clear();
  Game::ITEM::GameGloabalState::ClearState();
  Game::Cards::ConfigLoader::LoadResources();
  if (!Game::Cards::CardFactory::LoadResources()) return false;

  if (!engine::SceneManager::LoadSceneNow(firstScene)) return false;

  // After the first scene has loaded and its objects were created.
  MyInput::CLear();
  Game::Desk::MonitorController::Init();
  Game::Dialog::NPCDefineLoader::Init();
  Game::ConsoleCmds::BattleCmds::RegisterEventConsoleHints();
  return true;
}

}  // namespace game
