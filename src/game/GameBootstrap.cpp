#include "game/GameBootstrap.h"

#include "battle/BattleConfig.h"
#include "battle/BattleTemplates.h"
#include "battle/grid/GridTemplates.h"
#include "cards/CardClassRegistration.h"
#include "cards/CardFactory.h"
#include "cards/config/ConfigLoader.h"
#include "cards/state/GameBattleState.h"
#include "cards/state/GameGloabalState.h"
#include "cards/view/CardTemplates.h"
#include "cards/view/Indicator.h"
#include "console/BattleCmds.h"
#include "effects/MonitorController.h"
#include "effects/UIRtGrayscaleOverlay.h"
#include "engine/Scenes.h"
#include "events/dialogue/DialogDataBase.h"
#include "events/dialogue/NPCDefineLoader.h"
#include "events/dialogue/OpponentAI.h"
#include "framework/GameGlobalConfigSet.h"
#include "framework/UserSetting.h"
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"
#include "framework/input/MyInput.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameScenes.h"
#include "items/ItemSO.h"
#include "run/RogueManager.h"
#include "skills/SkillClassRegistration.h"
#include "usages/UsageClassRegistration.h"

namespace game {

void GameBootstrap::RegisterAll() {
  // The real usage classes first, so the cards' stand-ins never take their names.
  Game::Cards::Usage::RegisterUsageClasses();
  Game::Cards::RegisterCardClasses();
  Game::Cards::CardTemplates::Register();
  Indicator::RegisterTemplate();
  Game::Scene::Battle::BattleTemplates::Register();
  Game::Cards::Skill::RegisterSkillClasses();
  Game::Scene::Battle::BattleConfig::RegisterLoader();
  Game::Scene::Battle::GridTemplates::Register();
  Game::UI::UIRtGrayscaleOverlay::RegisterService();
  Game::Dialog::OpponentAI::RegisterService();
  Game::ITEM::ItemSO::RegisterLoader();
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
