// Shared set-up of the board drag and merge tests: the battle economy fixture
// over the content set in fixtures/board_drag (pea shooters that merge into a
// repeater, a movable sunflower whose formula with the pea shooter starts
// locked, an enemy, mergeable and plain skills, a helpful and a harmful buff),
// the real usage classes, a formula registry held by the fixture as the run's
// player's, and a table seen from above: a desk under the lawn, a main camera,
// card objects with a collider and the drag receiver, and the drag router
// stepped every frame as the battle's display state steps it.
#pragma once
#include <optional>

#include <glm/gtc/quaternion.hpp>

#include "battle/BattleTestSupport.h"
#include "battle/CardDraggerMgr.h"
#include "cards/drag/CardDragReceiver.h"
#include "engine/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "framework/Service.h"
#include "skills/CS_Moveable.h"
#include "usages/UsageClassRegistration.h"
#include "usages/merge/FormulaManager.h"

namespace dragtests {

using battletests::BattleEconomyTest;
using Game::Cards::Card;
using Game::Cards::CardDragReceiver;
using Game::Cards::CardDriver;
using Game::Cards::CardType;
using Game::Cards::Usage::FormulaManager;
namespace battle = Game::Scene::Battle;

class CheerBuff : public Game::Cards::Buff::CardBuff {};
class GloomBuff : public Game::Cards::Buff::CardBuff {
 public:
  void OnAdd() override { SetIsDebuff(true); }
};

// Remembers the dotted outline the usages ask for.
class OutlineView : public boardtests::RecordingView {
 public:
  bool dotted = false;
  engine::Color dottedColor{0, 0, 0, 0};
  void SetDottedOutlineActive(bool active) override { dotted = active; }
  void SetDottedOutlineColor(const engine::Color& color) override { dottedColor = color; }
};

inline void BuildDragCard(engine::GameObject& root) {
  root.SetLayer(engine::LayerMask::Define("Card"));
  auto* driver = root.AddComponent<CardDriver>();
  engine::GameObject* viewObject = engine::GameObject::Create("View", &root.transform());
  driver->CardView = viewObject->AddComponent<OutlineView>();
  auto* animator = viewObject->AddComponent<engine::anim::Animator>();
  animator->AddState("Idle", engine::anim::AnimationClip(1.0f, true));
  animator->AddState("Float", engine::anim::AnimationClip(1.0f, true));
  root.AddComponent<engine::BoxCollider>()->size = glm::vec3(0.8f, 0.02f, 0.8f);
  root.AddComponent<CardDragReceiver>()->driver = driver;
}

// Steps the drag router once a frame.
class DragPump : public engine::Behaviour {
 public:
  battle::CardDraggerMgr* router = nullptr;
  void Update() override {
    if (router) router->OnUpdate();
  }
};

class BoardDragTest : public BattleEconomyTest {
 protected:
  void SetUp() override {
    BattleEconomyTest::SetUp();
    RegisterSkill<Game::Cards::Skill::CS_Moveable>("CS_Moveable");
    RegisterSkill<boardtests::PlainSkill>("CS_Sharp");
    RegisterSkill<boardtests::LoopSkill>("CS_Dull");
    engine::ClassRegistry::Register<CheerBuff, Game::Cards::Skill::CardSkillBase>("Game.Cards.Buff.Buff_Cheer");
    engine::ClassRegistry::Register<GloomBuff, Game::Cards::Skill::CardSkillBase>("Game.Cards.Buff.Buff_Gloom");
    Game::Cards::Usage::RegisterUsageClasses();
    cardtests::UseContentSet("board_drag");
    Game::Cards::ConfigLoader::LoadMergeConfig();
    engine::Templates::Register("Card", BuildDragCard);
    ASSERT_TRUE(Game::Cards::CardFactory::LoadResources());
    ReloadSoundKeys();
    formulas = std::make_unique<FormulaManager>();
    formulaBook_.emplace(formulas.get());
  }

  void TearDown() override {
    formulaBook_.reset();
    BattleEconomyTest::TearDown();
  }

  // The lawn on a desk, a camera above the near edge, and the drag router.
  void BuildTable() {
    BuildGrid(5, 5);
    BuildDeck();
    engine::World::BeginBatch();
    const glm::vec3 middle = Cell(2, 2)->transform().position();
    engine::GameObject* desk = engine::GameObject::Create("Desk");
    desk->SetLayer(engine::LayerMask::Define("Desktop"));
    desk->transform().SetPosition(middle - glm::vec3(0.0f, 0.05f, 0.0f));
    desk->AddComponent<engine::BoxCollider>()->size = glm::vec3(9.0f, 0.02f, 9.0f);
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag(engine::Camera::kMainTag);
    const glm::vec3 from = middle + glm::vec3(0.0f, 9.0f, -4.0f);
    eye->transform().SetPosition(from);
    eye->transform().SetRotation(glm::quatLookAtLH(glm::normalize(middle - from), glm::vec3(0, 1, 0)));
    eye->AddComponent<engine::Camera>();
    engine::GameObject* routerObject = engine::GameObject::Create("Dragger");
    router = routerObject->AddComponent<battle::CardDraggerMgr>();
    routerObject->AddComponent<DragPump>()->router = router;
    engine::World::EndBatch();
  }

  battle::CardGrid* Cell(int row, int col) const { return grid->GetGrid(row, col); }
  CardDriver* Plant(CardType type, int row, int col, bool isEnemy = false) {
    CardDriver* driver = Game::Cards::CardFactory::CreateCardAtGrid(
        type, row, col, isEnemy, Game::Events::GameEvent::OnCardDisplayPlacementType::Normal);
    EXPECT_NE(driver, nullptr);
    StepSeconds(1.0f);
    return driver;
  }
  static CardDragReceiver* ReceiverOf(CardDriver* driver) { return driver->GetComponent<CardDragReceiver>(); }
  static OutlineView& View(CardDriver* driver) { return *static_cast<OutlineView*>(driver->CardView); }
  CardType TypeOn(int row, int col) const {
    CardDriver* driver = Cell(row, col)->GetCardDriver();
    return driver ? driver->GetCard()->cardData->CardType : CardType::NULL_;
  }

  // The pointer over a world point, for one frame.
  void PointAt(const glm::vec3& world, float dt = kFrame) {
    engine::Input::MoveMouse(glm::vec2(engine::Camera::main()->WorldToScreenPoint(world)));
    Step(dt);
  }
  void Press(const glm::vec3& world) {
    engine::Input::MoveMouse(glm::vec2(engine::Camera::main()->WorldToScreenPoint(world)));
    engine::Input::PressMouseButton(0);
    Step();
  }
  void Release() {
    engine::Input::ReleaseMouseButton(0);
    Step();
  }
  // Picks the card up, carries it over `to` for a few frames and lets go there.
  void DragAndDrop(CardDriver* driver, const glm::vec3& to) {
    Press(driver->transform().position());
    const glm::vec3 from = driver->transform().position();
    for (int i = 1; i <= 5; ++i) PointAt(glm::mix(from, to, i / 5.0f));
    Release();
  }

  // Names of the clips the sound pool is playing now.
  std::vector<std::string> PlayingClips() const {
    std::vector<std::string> names;
    for (engine::AudioSource* source : audio->gameObject()->GetComponentsInChildren<engine::AudioSource>(true))
      if (source->isPlaying() && source->clip) names.push_back(source->clip->name());
    return names;
  }

  std::unique_ptr<FormulaManager> formulas;
  // The fixture's registry stands for the run's player's formula book.
  std::optional<Quillmoor::ScopedService<Game::Cards::IMergeFormulaBook>> formulaBook_;
  battle::CardDraggerMgr* router = nullptr;
};

}  // namespace dragtests
