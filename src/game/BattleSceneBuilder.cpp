#include "game/BattleSceneBuilder.h"

#include <glm/gtc/quaternion.hpp>

#include "battle/AttackRangeRender.h"
#include "battle/BattleConfig.h"
#include "battle/BattleManager.h"
#include "battle/BattleUImanager.h"
#include "battle/CardDraggerMgr.h"
#include "battle/CardPileDisplayer.h"
#include "battle/DeckManager.h"
#include "battle/EnemyGenerator.h"
#include "battle/EnvironmentMgr.h"
#include "battle/HandManager.h"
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
#include "cards/CardFactory.h"
#include "cards/config/CardPoolMgr.h"
#include "cards/config/CardPoolSO.h"
#include "cards/config/ConfigLoader.h"
#include "cards/config/PlayerInitialDataSO.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "framework/GameSceneManager.h"
#include "framework/camera/MainCameraMgr.h"
#include "run/RogueManager.h"
#include "ui/AnimatedText.h"
#include "ui/NextTurnEnemyIndicatorUI.h"

namespace game {
namespace {

namespace battle = Game::Scene::Battle;
using engine::GameObject;

std::string& ChosenBattle() {
  static std::string name = battle::BattleManager::TutorialBattleName;
  return name;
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

// The player's eye over the near edge of the lawn.
const glm::vec3 kEye(0.0f, 7.0f, -6.5f);

glm::quat LookFrom(const glm::vec3& eye, const glm::vec3& at) {
  return glm::quatLookAtLH(glm::normalize(at - eye), glm::vec3(0, 1, 0));
}

engine::VirtualCamera* MakeCamera(const std::string& name, const glm::vec3& eye, const glm::vec3& at) {
  GameObject* object = GameObject::Create(name);
  object->transform().SetPosition(eye);
  object->transform().SetRotation(LookFrom(eye, at));
  auto* camera = object->AddComponent<engine::VirtualCamera>();
  camera->priority = 0;
  return camera;
}

// A card laid flat (face along its up, top along its forward) turned to face the eye.
glm::quat FacingEye(const glm::vec3& at, const glm::vec3& eye) {
  const glm::quat look = LookFrom(eye, at);
  const glm::vec3 forward = look * glm::vec3(0, 0, 1);
  const glm::vec3 up = look * glm::vec3(0, 1, 0);
  const glm::vec3 face = -forward;
  const glm::vec3 right = glm::cross(face, up);
  return glm::quat_cast(glm::mat3(right, face, up));
}

engine::ui::RectTransform* Panel(engine::Transform& parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos,
                                 glm::vec2 size) {
  GameObject* object = GameObject::Create(name, &parent);
  auto* rect = engine::ui::EnsureRect(object);
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition(pos);
  rect->SetSizeDelta(size);
  return rect;
}

engine::ui::Text* Label(engine::Transform& parent, const std::string& name, const std::string& content, float size) {
  auto* rect = Panel(parent, name, {0.5f, 0.5f}, {0, 0}, {0, 0});
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  auto* text = rect->gameObject()->AddComponent<engine::ui::Text>();
  text->SetText(content);
  text->fontSize = size;
  text->bold = true;
  text->alignment = engine::ui::TextAnchor::MiddleCenter;
  text->raycastTarget = false;
  return text;
}

battle::BattleUImanager* BuildHud(battle::BattleManager* manager) {
  GameObject* root = GameObject::Create("BattleHUD");
  auto* canvas = root->AddComponent<engine::ui::Canvas>();
  canvas->renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = 10;
  root->AddComponent<engine::ui::CanvasScaler>();
  auto* hud = root->AddComponent<battle::BattleUImanager>();
  hud->canvasGroup = root->AddComponent<engine::ui::CanvasGroup>();
  GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();

  auto* sunBox = Panel(root->transform(), "Sun", {0, 1}, {16, -16}, {210, 64});
  sunBox->gameObject()->AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.1f, 0.08f, 0.02f, 0.75f));
  auto* sunIcon = Panel(sunBox->transform(), "SunIcon", {0, 0.5f}, {4, 0}, {58, 58});
  if (engine::Resources::Exists("Textures/UI/Sun")) {
    auto* sunPicture = sunIcon->gameObject()->AddComponent<engine::ui::Image>();
    sunPicture->SetSprite(engine::Sprite::Create(engine::Texture::Load("Textures/UI/Sun")));
    sunPicture->preserveAspect = true;
    sunPicture->raycastTarget = false;
  }
  auto* sunText = Label(sunBox->transform(), "SunCountText", "阳光 0/0", 30);
  sunText->rectTransform()->SetOffsetMin({62, 0});
  sunText->SetColor(engine::Color(1.0f, 0.86f, 0.25f, 1.0f));
  auto* animated = sunText->gameObject()->AddComponent<Game::UI::AnimatedText>();
  animated->text = sunText;
  engine::Ref<Game::UI::AnimatedText> liveSun(animated);
  hud->SunCountText = [liveSun](const std::string& value) {
    if (liveSun) liveSun->ChangeText("阳光 " + value);
  };

  // Above the right end of the hand's fan, which it would cover at the bottom.
  auto* button = Panel(root->transform(), "EndTurnButton", {1, 0}, {-24, 250}, {220, 72});
  auto* face = button->gameObject()->AddComponent<engine::ui::Image>();
  face->SetColor(engine::Color(0.75f, 0.22f, 0.12f, 0.95f));
  auto* click = button->gameObject()->AddComponent<engine::ui::Button>();
  click->targetGraphic = face;
  Label(button->transform(), "Label", "结束回合 (Space)", 24);
  engine::Ref<battle::BattleManager> liveManager(manager);
  click->onClick.AddListener([liveManager] {
    if (liveManager) liveManager->EndMyTurn();
  });
  hud->EndTurnButton = button->gameObject();

  auto* banner = Panel(root->transform(), "EnemyTurnStartUI", {0.5f, 0.5f}, {0, 120}, {520, 90});
  banner->gameObject()->AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.05f, 0.05f, 0.05f, 0.8f));
  Label(banner->transform(), "Label", "敌方回合", 48)->SetColor(engine::Color(1.0f, 0.45f, 0.35f, 1.0f));
  hud->EnemyTurnStartUI = banner->gameObject();
  banner->gameObject()->SetActive(false);

  // Top right, clear of the sun counter and of the next-wave preview in the middle.
  auto* hint = Panel(root->transform(), "Hint", {1, 1}, {-16, -12}, {250, 40});
  auto* hintText = Label(hint->transform(), "Label", "点击手牌选中 · 点击发光格子放置\n右键取消 · W/S 切换视角", 14);
  hintText->SetColor(engine::Color(0.95f, 0.95f, 0.9f, 0.85f));
  hintText->alignment = engine::ui::TextAnchor::UpperRight;

  Game::UI::NextTurnEnemyIndicatorUI::CreateOnCanvas(root->transform());
  return hud;
}

// The run's player with the starting deck, until the run builds its own.
void BuildRunPlayer() {
  auto* rogue = GameObject::Create("RogueManager")->AddComponent<Game::Rogue::RogueManager>();
  rogue->player = std::make_unique<Game::Rogue::Player>();
  auto initial = Game::Cards::PlayerInitialDataSO::Load();
  std::vector<std::shared_ptr<Game::Cards::CardData>> cards;
  if (initial) {
    rogue->player->data.maxHealth = initial->maxHealth;
    rogue->player->data.SetHealth(initial->health);
    for (Game::Cards::CardType type : initial->initialCardGroups)
      if (auto data = Game::Cards::CardFactory::CreateCardData(type)) cards.push_back(data);
  }
  rogue->player->InitInventory(std::move(cards));
}

}  // namespace

void BattleSceneBuilder::SetBattleName(std::string name) { ChosenBattle() = std::move(name); }
const std::string& BattleSceneBuilder::BattleName() { return ChosenBattle(); }

void BattleSceneBuilder::Build() {
  BuildRunPlayer();

  GameObject* root = GameObject::Create("SceneBattle");
  auto* scene = root->AddComponent<battle::SceneBattle>();
  auto* environment = root->AddComponent<battle::EnvironmentMgr>();
  auto* grid = GameObject::Create("GridManager", &root->transform())->AddComponent<battle::GridManager>();
  environment->gridManager = grid;

  // The hand sits low in front of the player, turned to face them.
  const glm::vec3 handAt(0.0f, 1.4f, -3.7f);
  GameObject* handRoot = GameObject::Create("HandRoot");
  handRoot->transform().SetPosition(handAt);
  handRoot->transform().SetRotation(FacingEye(handAt, kEye));
    auto* hand = GameObject::Create("HandManager")->AddComponent<battle::HandManager>();
  hand->horizontalDisplayMode.root = &handRoot->transform();
  hand->verticalDisplayMode.root = &handRoot->transform();
  for (auto* mode : {static_cast<battle::HandManagerDisplayMode*>(&hand->horizontalDisplayMode),
                     static_cast<battle::HandManagerDisplayMode*>(&hand->verticalDisplayMode)}) {
    mode->MaxWidth = 9.0f;
    mode->minGap = 0.7f;
    mode->maxGap = 1.15f;
    mode->curve = 0.0f;
    mode->rotDegree = 0.0f;
  }

  GameObject* deckObject = GameObject::Create("DeckManager");
  auto* deck = deckObject->AddComponent<battle::DeckManager>();
  deck->drawPile = GameObject::Create("DrawPile", &deckObject->transform())->AddComponent<battle::CardPileDisplayer>();
  deck->discardPile =
      GameObject::Create("DiscardPile", &deckObject->transform())->AddComponent<battle::CardPileDisplayer>();
  deck->handManager = hand;
  auto* sun = GameObject::Create("SunManager")->AddComponent<battle::SunManager>();
  auto* enemies = GameObject::Create("EnemyGenerator")->AddComponent<battle::EnemyGenerator>();
  enemies->cardDisplayCamera = MakeCamera("EnemyCamera", glm::vec3(0, 6.5f, -3.5f), glm::vec3(0, 0, 2.0f));
  GameObject::Create("PlayerHurtReceiver")->AddComponent<battle::PlayerHurtReceiver>();

  GameObject* managerObject = GameObject::Create("BattleManager");
  auto* manager = managerObject->AddComponent<battle::BattleManager>();
  manager->DeckMgr = deck;
  manager->_sunMgr = sun;
  manager->gridManager = grid;
  manager->environmentMgr = environment;
  manager->handCardManager = hand;
  manager->uiManager = BuildHud(manager);
  scene->m_battleManager = manager;
  scene->handManager = hand;

  auto* range = GameObject::Create("AttackRangeRender")->AddComponent<battle::AttackRangeRender>();
  range->gridManager = grid;

  GameObject* states = GameObject::Create("BattleStates");
  auto* stateDefault = states->AddComponent<battle::StateDefault>();
  stateDefault->DefaultCamera = MakeCamera("BoardCamera", kEye, glm::vec3(0, 0, 0.5f));
  auto* stateDisplay = states->AddComponent<battle::StateDisplay>();
  stateDisplay->Camera1 = MakeCamera("HandCamera", kEye + glm::vec3(0, -0.6f, 0.4f), glm::vec3(0, 0.4f, -0.5f));
  stateDefault->rangeRender = range;
  stateDisplay->dragMgr = states->AddComponent<battle::CardDraggerMgr>();
  stateDisplay->rangeRender = range;
  // Beside the board on the left, where the picked card hides no cell.
  const glm::vec3 readyAt(-3.7f, 1.6f, -1.6f);
  GameObject* ready = GameObject::Create("CardReadyPosition");
  ready->transform().SetPosition(readyAt);
  ready->transform().SetRotation(FacingEye(readyAt, kEye));
  stateDisplay->CardReadyPosition = &ready->transform();
  auto* stateBattle = states->AddComponent<battle::StateBattle>();
  stateBattle->virtualCamera = MakeCamera("BattleCamera", glm::vec3(0, 8.0f, -5.0f), glm::vec3(0, 0, 0.8f));
  stateBattle->battleUImgr = manager->uiManager;
  stateBattle->rangeRender = range;
  auto* observe = states->AddComponent<battle::StateObserve>();
  observe->virtualCamera = MakeCamera("ObserveCamera", kEye, glm::vec3(0, 0, 1.5f));
  observe->rangeRender = range;
  auto* draw = states->AddComponent<battle::StateDraw>();
  draw->drawPile = deck->drawPile;
  draw->discardPile = deck->discardPile;
  states->AddComponent<battle::StateDoNothing>();
  for (Quillmoor::FSM::MonoBaseState* state : states->GetComponents<Quillmoor::FSM::MonoBaseState>()) {
    state->SetOwner(&manager->fsm);
    manager->fsm.stateList.push_back(engine::Ref<Quillmoor::FSM::MonoBaseState>(state));
  }

  // Camera shakes and the full-screen effects of the battle.
  GameObject::Create("MainCameraMgr")->AddComponent<Game::MainCameraMgr>()->AddWhiteOnly();

  auto config = FindChosenBattle();
  // The scene switcher would do this; the battle is the whole game for now.
  scene->Init(config);
  engine::Ref<battle::SceneBattle> live(scene);
  scene->StartCoroutine(engine::MakeRoutine([live]() -> engine::Routine {
    co_await engine::NextFrame{};
    if (!live) co_return;
    co_await live->OnBeginEnter();
    if (live) live->OnEnter();
  }));
}

}  // namespace game
