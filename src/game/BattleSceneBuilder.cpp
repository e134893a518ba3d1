#include "game/BattleSceneBuilder.h"

#include <unordered_set>

#include "battle/AttackRangeRender.h"
#include "battle/BattleCameras.h"
#include "battle/BattleConfig.h"
#include "battle/BattleManager.h"
#include "battle/BattleTableLayout.h"
#include "battle/BattleUImanager.h"
#include "battle/CardDraggerMgr.h"
#include "battle/CardPileDisplayer.h"
#include "battle/DeckManager.h"
#include "battle/EnemyGenerator.h"
#include "battle/EnvironmentMgr.h"
#include "battle/HandManager.h"
#include "battle/HitFeedback.h"
#include "battle/PlayerHurtReceiver.h"
#include "battle/SceneBattle.h"
#include "battle/SunManager.h"
#include "battle/grid/GridManager.h"
#include "battle/states/StateBattle.h"
#include "battle/states/StateDefault.h"
#include "battle/states/StateDisplay.h"
#include "battle/states/StateDoNothing.h"
#include "battle/states/StateDraw.h"
#include "battle/states/StateObserve.h"
#include "cards/config/ConfigLoader.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ResetList.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "framework/camera/MainCameraMgr.h"
#include "game/InGameScenes.h"
#include "game/SceneParts.h"
#include "effects/sketch/DrawBroadPanel.h"
#include "events/dialogue/OpponentAI.h"
#include "events/gameevent/GameEventMgr.h"
#include "run/RogueManager.h"
#include "run/overworld/MapManager.h"
#include "run/save/SaveManager.h"
#include "run/scenes/SceneSwitcher.h"
#include "ui/BattleHud.h"
#include "ui/DialogUI.h"
#include "ui/GameEventPanel.h"
#include "ui/ScreenPanels.h"

namespace game {
namespace {

namespace battle = Game::Scene::Battle;
using engine::GameObject;

// The tune of a random event's window, over the map.
constexpr const char* kEventMusic = "Music/Event";

std::string& ChosenBattle() {
  static std::string name = battle::BattleManager::TutorialBattleName;
  return name;
}

// Set when a battle was named: the game scene then plays that battle alone.
bool& OneBattleChosen() {
  static bool chosen = false;
  return chosen;
}

// The chosen battle, or the tutorial when no battle has that name.
std::shared_ptr<const battle::BattleConfig> FindChosenBattle() {
  const std::string& name = ChosenBattle();
  if (auto config = Game::Cards::ConfigLoader::FindBattleAsset(name)) return config;
  const std::string tutorial = battle::BattleManager::TutorialBattleName;
  if (name != tutorial) engine::Log::Error("[BattleSceneBuilder] no battle named \"" + name + "\"; playing " + tutorial);
  auto config = Game::Cards::ConfigLoader::FindBattleAsset(tutorial);
  if (!config) engine::Log::Error("[BattleSceneBuilder] no battle named " + tutorial);
  return config;
}

// The battle chosen on the command line or by the console, back to the tutorial on a fresh start.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Program, engine::ResetList::kDefaultOrder,
                                      [] {
                                        ChosenBattle() = battle::BattleManager::TutorialBattleName;
                                        OneBattleChosen() = false;
                                      });

std::unordered_set<GameObject*> RootObjects() {
  std::unordered_set<GameObject*> roots;
  engine::World::ForEachObject([&](GameObject& object) {
    if (!object.transform().parent()) roots.insert(&object);
  });
  return roots;
}

// The battle's parts lay themselves out in world space; made at the top of the
// scene, they are gathered under the battle's object, where they stay.
void GatherUnder(GameObject& root, const std::unordered_set<GameObject*>& before) {
  for (GameObject* object : RootObjects())
    if (object != &root && !before.count(object)) object->transform().SetParent(&root.transform(), true);
}

}  // namespace

void BattleSceneBuilder::SetBattleName(std::string name) {
  ChosenBattle() = std::move(name);
  OneBattleChosen() = true;
}
bool BattleSceneBuilder::PlaysOneBattle() { return OneBattleChosen(); }
const std::string& BattleSceneBuilder::BattleName() { return ChosenBattle(); }

namespace {

// The token flies to a point just in front of the camera under the heads-up sun
// counter (upper left); held by the camera, the point follows every view.
void AddSunTokenFlight(battle::SunManager& sun) {
  sun.TweenSun = engine::Templates::TryLoad(battle::SunManager::SunTokenTemplate);
  GameObject* cameraObject = GameObject::Find("Main Camera");
  auto* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
  if (!camera) return;
  // One point for every battle of the game scene: the camera outlives them.
  for (engine::Transform* child : cameraObject->transform().children())
    if (child->gameObject()->name() == "SunTokenTarget") {
      sun.TweenEndPos = child;
      return;
    }
  const glm::vec2 size = camera->pixelSize();
  const glm::vec3 under = camera->ScreenToWorldPoint(glm::vec3(size.x * 0.06f, size.y * 0.89f, 2.0f));
  GameObject* target = GameObject::Create("SunTokenTarget", &cameraObject->transform());
  target->transform().SetLocalPosition(cameraObject->transform().InverseTransformPoint(under));
  sun.TweenEndPos = &target->transform();
}

}  // namespace

void BattleSceneBuilder::Build() {
  AddFrameworkObjects();
  AddDesk();
  GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
  Game::UI::ScreenPanels::Build();
  Game::UI::DialogUI::Build(*GameObject::Create("DialogUI"));
  // The opponent sits across the table for every battle of the run.
  Game::Dialog::OpponentAI::Build();
  // Camera shakes and the full-screen effects: the boss's grey look, the
  // glitch of the opponent's speeches, and the drained picture of a lost run.
  GameObject::Create("MainCameraMgr")->AddComponent<Game::MainCameraMgr>()->AddEffects();
  auto* switcher = AddSceneSwitcher();
  AddRunDisplay();

  if (!PlaysOneBattle()) {
    // A run: the map and the save writer first, then the run itself, new or
    // from the save the menu left in SceneDataBridge; the switcher resumes the
    // saved scene or begins the start scene.
    // The scene is built in one batch, so nothing has woken yet: the run is
    // handed its map and save writer rather than finding them.
    GameObject::Create("GameEventMgr")->AddComponent<Game::GameEvent::GameEventMgr>();
    Game::UI::GameEventPanel* events = Game::UI::GameEventPanel::Build(*GameObject::Create("GameEventPanel"));
    if (events && engine::Resources::Exists(std::string(kEventMusic) + ".wav"))
      events->Music = engine::AudioClip::Load(kEventMusic);
    Game::UI::DrawBroadPanel::Build(*GameObject::Create("DrawBroadPanel"));
    auto* rogue = GameObject::Create("RogueManager")->AddComponent<Game::Rogue::RogueManager>();
    rogue->mapManager = GameObject::Create("MapManager")->AddComponent<Game::Rogue::MapManager>();
    rogue->saveManager = GameObject::Create("SaveManager")->AddComponent<Game::Rogue::SaveManager>();
    rogue->InitGameData();
    return;
  }
  GameObject::Create("RogueManager")->AddComponent<Game::Rogue::RogueManager>()->StartWithInitialPlayer();
  auto chosen = FindChosenBattle();
  if (chosen) switcher->savedScene = Game::Scene::SavedSceneState{Game::Scene::SceneType::Battle, chosen->name, {}, nullptr, chosen};
  // Without any battle to play (reported above) the battle scene still opens,
  // empty, rather than a map that leads nowhere.
  else switcher->StartSceneType = Game::Scene::SceneType::Battle;
}

void BattleSceneBuilder::BuildBattle(GameObject& root) {
  const auto before = RootObjects();
  auto* scene = root.AddComponent<battle::SceneBattle>();
  auto* environment = root.AddComponent<battle::EnvironmentMgr>();
  auto* grid = GameObject::Create("GridManager", &root.transform())->AddComponent<battle::GridManager>();
  environment->gridManager = grid;

  auto* hand = GameObject::Create("HandManager")->AddComponent<battle::HandManager>();
  battle::BattleTableLayout::LayOutHand(*hand);
  GameObject* deckObject = GameObject::Create("DeckManager");
  auto* deck = deckObject->AddComponent<battle::DeckManager>();
  deck->drawPile = GameObject::Create("DrawPile", &deckObject->transform())->AddComponent<battle::CardPileDisplayer>();
  deck->discardPile =
      GameObject::Create("DiscardPile", &deckObject->transform())->AddComponent<battle::CardPileDisplayer>();
  deck->handManager = hand;
  auto* sun = GameObject::Create("SunManager")->AddComponent<battle::SunManager>();
  AddSunTokenFlight(*sun);
  auto* enemies = GameObject::Create("EnemyGenerator")->AddComponent<battle::EnemyGenerator>();
  auto* hurtReceiver = GameObject::Create("PlayerHurtReceiver")->AddComponent<battle::PlayerHurtReceiver>();
  GameObject::Create("HitFeedback")->AddComponent<battle::HitFeedback>();

  GameObject* managerObject = GameObject::Create("BattleManager");
  auto* manager = managerObject->AddComponent<battle::BattleManager>();
  manager->DeckMgr = deck;
  manager->_sunMgr = sun;
  manager->gridManager = grid;
  manager->environmentMgr = environment;
  manager->handCardManager = hand;
  manager->uiManager = Game::UI::BattleHud::Build(manager);
  // Last on the canvas, so the flash lies over everything else on it.
  hurtReceiver->animator = Game::UI::BattleHud::AddHurtFlash(manager->uiManager->transform());
  scene->m_battleManager = manager;
  scene->handManager = hand;

  auto* range = GameObject::Create("AttackRangeRender")->AddComponent<battle::AttackRangeRender>();
  range->gridManager = grid;

  GameObject* states = GameObject::Create("BattleStates");
  auto* stateDefault = states->AddComponent<battle::StateDefault>();
  auto* stateDisplay = states->AddComponent<battle::StateDisplay>();
  stateDefault->rangeRender = range;
  stateDisplay->dragMgr = states->AddComponent<battle::CardDraggerMgr>();
  stateDisplay->rangeRender = range;
  auto* stateBattle = states->AddComponent<battle::StateBattle>();
  stateBattle->battleUImgr = manager->uiManager;
  stateBattle->rangeRender = range;
  auto* observe = states->AddComponent<battle::StateObserve>();
  observe->rangeRender = range;
  auto* draw = states->AddComponent<battle::StateDraw>();
  draw->drawPile = deck->drawPile;
  draw->discardPile = deck->discardPile;
  states->AddComponent<battle::StateDoNothing>();
  battle::BattleTableLayout::LayOutViews(*enemies, *stateDefault, *stateDisplay, *stateBattle, *observe);
  battle::BattleTableLayout::LayOutDisplayCameras(*GameObject::Create("BattleCameras")->AddComponent<battle::BattleCameras>());
  manager->fsm.AddStatesOf(*states);
  GatherUnder(root, before);
}

}  // namespace game
