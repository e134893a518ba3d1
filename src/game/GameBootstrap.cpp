#include "game/GameBootstrap.h"

#include "battle/BattleConfig.h"
#include "battle/BattleItemFlags.h"
#include "battle/DeckHandHooks.h"
#include "battle/IBattleUIServices.h"
#include "battle/grid/GridBoard.h"
#include "battle/grid/GridTemplates.h"
#include "battle/GameBattleState.h"
#include "cards/CardClassRegistration.h"
#include "cards/CardData.h"
#include "cards/CardFactory.h"
#include "cards/IFloatTextService.h"
#include "cards/buffs/BuffBoardHooks.h"
#include "cards/CardSkillManager.h"
#include "cards/config/ConfigLoader.h"
#include "cards/view/CardTemplates.h"
#include "cards/view/Indicator.h"
#include "console/BattleCmds.h"
#include "console/ConsoleSubsystem.h"
#include "effects/MonitorController.h"
#include "effects/UIRtGrayscaleOverlay.h"
#include "engine/Scenes.h"
#include "events/dialogue/DialogDataBase.h"
#include "events/dialogue/NPCDefineLoader.h"
#include "events/dialogue/OpponentAI.h"
#include "framework/GameGlobalConfigSet.h"
#include "framework/SceneLoadHooks.h"
#include "framework/UserSetting.h"
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"
#include "framework/input/MyInput.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameScenes.h"
#include "battle/BattleManager.h"
#include "battle/BattleTemplates.h"
#include "battle/states/StateBattle.h"
#include "usages/UsageClassRegistration.h"
#include "usages/merge/FormulaManager.h"
#include "items/GameGloabalState.h"
#include "items/ItemSO.h"
#include "run/PlayerData.h"
#include "run/RogueBattlePlayer.h"
#include "run/RogueManager.h"
#include "skills/CS_Boss1.h"
#include "skills/SkillClassRegistration.h"
#include "ui/CardTweenPanel.h"
#include "ui/FloatTextUI.h"
#include "ui/NextTurnEnemyIndicatorUI.h"
#include "ui/TransitionUIMgr.h"
#include "ui/UICardDisplayManager.h"

namespace game {

void GameBootstrap::RegisterAll() {
  using Quillmoor::SceneLoadHooks;
  SceneLoadHooks::clearBattleCounters = &Game::Scene::Battle::GameBattleState::ClearState;
  SceneLoadHooks::clearItemFlags = &Game::ITEM::GameGloabalState::ClearState;
  SceneLoadHooks::dropDialogueMap = &Game::Dialog::DialogDataBase::Clear;
  SceneLoadHooks::clearRunManager = [] { Game::Rogue::RogueManager::SetInstance(nullptr); };
  SceneLoadHooks::resetGrayscaleOverlay = &Game::UI::UIRtGrayscaleOverlay::ResetState;
  SceneLoadHooks::transition = []() -> Quillmoor::ISceneTransition* { return Game::UI::TransitionUIMgr::Instance(); };
  Game::Cards::CardData::IgnoreFriendlyHealthUpperLimit = [] {
    return Game::ITEM::GameGloabalState::IgnoreFriendlyHealthUpperLimit;
  };
  Game::Cards::Buff::CardSkillManager::GlobalExtraVenomLayerOnGain = [] {
    return Game::ITEM::GameGloabalState::GlobalExtraVenomLayerOnGain;
  };
  // The real usage classes first, so the cards' stand-ins never take their names.
  Game::Cards::Usage::RegisterUsageClasses();
  Game::Cards::Usage::FormulaManager::PlayerFormulaManager = []() -> Game::Cards::Usage::FormulaManager* {
    auto* run = Game::Rogue::RogueManager::Instance();
    return run && run->player ? run->player->FormulaManager() : nullptr;
  };
  Game::Cards::RegisterCardClasses();
  Game::Cards::CardTemplates::Register();
  Indicator::RegisterTemplate();
  Game::Scene::Battle::BattleTemplates::Register();
  Game::Cards::Skill::RegisterSkillClasses();
  Game::Scene::Battle::BattleConfig::RegisterLoader();
  Game::Scene::Battle::GridBoard::Register();
  Game::Scene::Battle::GridTemplates::Register();
  Game::Cards::IFloatTextService::Finder = []() -> Game::Cards::IFloatTextService* {
    return Game::UI::FloatTextUI::Instance();
  };
  {
    // The battle's deck, hand and sun read the item flags, the run's player and
    // the heads-up panels, all of which sit above the battle.
    namespace battle = Game::Scene::Battle;
    using Game::ITEM::GameGloabalState;
    battle::DeckHandHooks::Register();
    Game::Rogue::RogueBattlePlayer::Register();
    Game::Rogue::PlayerData::MaxHealthMultiplier = [] { return GameGloabalState::PlayerMaxHealthMultiplier; };
    battle::BattleItemFlags::FriendlySunPerTurnBonus = [] { return GameGloabalState::FriendlySunPerTurnBonus; };
    battle::BattleItemFlags::FriendlyExtraDrawPerTurn = [] { return GameGloabalState::FriendlyExtraDrawPerTurn; };
    battle::BattleItemFlags::FriendlyMaxHandSizeBonus = [] { return GameGloabalState::FriendlyMaxHandSizeBonus; };
    battle::BattleItemFlags::PlayerSingleHitDamageCap = [] { return GameGloabalState::PlayerSingleHitDamageCap; };
    Game::Cards::BuffBoardHooks::FriendlyVenomLayerPersist = [] { return GameGloabalState::FriendlyVenomLayerPersist; };
    Game::Cards::BuffBoardHooks::FriendlyElectricitySpreadBonus = [] {
      return GameGloabalState::FriendlyElectricitySpreadBonus;
    };
    battle::ICardTweenPanel::Finder = []() -> battle::ICardTweenPanel* { return Game::UI::CardTweenPanel::Instance(); };
    battle::INextTurnEnemyIndicator::Finder = []() -> battle::INextTurnEnemyIndicator* {
      return Game::UI::NextTurnEnemyIndicatorUI::Instance();
    };
    battle::ICardListView::Finder = []() -> battle::ICardListView* { return Game::UI::UICardDisplayManager::Instance(); };
  }
  Game::Scene::Battle::BattleManager::RegisterCardHooks();
  // The first boss's screen effect reaches the interface overlay and the
  // opponent above it, and the boss-effect setting reaches back into the boss.
  Game::Cards::Skill::CS_Boss1::GrayOverlaySetEnabled = &Game::UI::UIRtGrayscaleOverlay::SetEnabled;
  Game::Cards::Skill::CS_Boss1::ClearOpponentTurnCountMap = &Game::Dialog::OpponentAI::ClearTurnCountMap;
  Quillmoor::UserSetting::OnBossScreenEffectApplied = &Game::Cards::Skill::CS_Boss1::RefreshBossScreenEffect;
  Game::Scene::Battle::StateBattle::FriendlyCardFirstTurnExtraActionEnabled = [] {
    return Game::ITEM::GameGloabalState::FriendlyCardFirstTurnExtraActionEnabled;
  };
  Game::Scene::Battle::BattleRunHooks::CardRewardOptionBonus = [] {
    return Game::ITEM::GameGloabalState::CardRewardOptionBonus;
  };
  BattleSceneBuilder::RegisterRunHooks();
  Game::ITEM::ItemSO::RegisterLoader();
  Game::ConsoleCmds::RegisterSubsystem(&BattleSceneBuilder::SetBattleName);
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
