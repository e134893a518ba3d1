// Shared set-up of the tests that play cards through the battle's own input:
// the whole battle scene of the battle-state tests over the content set in
// fixtures/usage_play, the real placement usage, four skill cards with test
// usages of our own built on the targeting bases, a table seen from above with
// a desk, clickable and draggable card objects that remember their dotted
// outline, the attack-range display, and the fixture's formula registry as the
// run's player's. Every play goes through the scripted mouse: a click on a hand
// card, then a click on a cell, as the player plays.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "battle/AttackRangeRender.h"
#include "battle/IAttackRangeSkill.h"
#include "battle/states/BattleStatesSupport.h"
#include "cards/drag/CardDragReceiver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Service.h"
#include "framework/input/MyInput.h"
#include "skills/CS_Moveable.h"
#include "usages/UsageClassRegistration.h"
#include "usages/Usage_Display.h"
#include "usages/bases/UBase_HandleAll.h"
#include "usages/bases/UBase_HandleOneCard.h"
#include "usages/bases/UBase_HandleOneCardAndOneGrid.h"
#include "usages/bases/UBase_HandleOneGrid.h"
#include "usages/bases/UBase_HandleTwoCards.h"
#include "usages/merge/FormulaManager.h"

namespace usagetests {

using battletests::BattleStatesTest;
using Game::Cards::Card;
using Game::Cards::CardDriver;
using Game::Cards::CardType;
using Game::Scene::Battle::CardGrid;
using Msg = Game::Events::GameEvent::GameEventMessage;
using Quillmoor::Event::EventMgr;
namespace battle = Game::Scene::Battle;
namespace usage = Game::Cards::Usage;

// What happened, in order: messages, display hooks and effects alike.
inline std::vector<std::string> happened;

// Names a cell as "row,col", so row 0 and column 3 give "0,3". A null cell gives "none", which
// lets the log record a missing target without a crash.
inline std::string CellName(const CardGrid* cell) {
  return cell ? std::to_string(cell->Row) + "," + std::to_string(cell->Col) : "none";
}
// Goes by the cell the driver says it stands on, so a card without a cell reads "none", just as a
// null driver does.
inline std::string CellOfCard(const CardDriver* driver) { return driver ? CellName(driver->TargetGrid()) : "none"; }

// A display hook that takes a while, as a one-shot plant's does.
class ShownSkill : public Game::Cards::Skill::CardSkillBase {
 public:
  // Writes one entry before the wait and one after it, so the order in the log tells whether later
  // steps waited for the hook to finish.
  engine::Routine OnCardDisplay(CardDriver* driver) override {
    happened.push_back("hook " + card->cardData->CardName);
    co_await engine::WaitSeconds{0.1f};
    happened.push_back("hook end " + card->cardData->CardName);
  }
};

// The cells straight ahead of the card, two of them.
class AheadAttack : public Game::Cards::Skill::CardSkillBase, public battle::IAttackRangeSkill {
 public:
  // Ahead means rising rows: from 2,1 the cells are 3,1 and 4,1. Cells beyond the edge are left
  // out, so a card near it gets a shorter or empty list, while nullopt means there was no cell to
  // start from.
  std::optional<std::vector<CardGrid*>> GetAttackRangeList(CardGrid* from) override {
    if (!from) return std::nullopt;
    std::vector<CardGrid*> cells;
    for (int i = 1; i <= 2; ++i)
      if (auto* cell = battle::GridManager::Instance()->GetGrid(from->Row + i, from->Col)) cells.push_back(cell);
    return cells;
  }
};

// The placement usage, telling when its own part after the hooks runs.
class U_WatchedDisplay : public usage::Usage_Display {
 public:
  // Replaces the base's own part with a log entry. The co_return is needed, since it is what makes
  // this function a coroutine with a Routine to return.
  engine::Routine OnDisplay() override {
    happened.push_back("on display");
    co_return;
  }
};

// Effects that take a while, so the input gate is seen held.
constexpr float kEffectSeconds = 0.3f;

// Logs every answer the usage gives its driver.
template <class Base>
class Reporting : public Base {
 public:
  // Hands the work to the base with the callback wrapped. The answer is logged before it is passed
  // on, so "success" stands ahead of anything the driver does because of it. The callback is
  // captured by value, because an effect ends frames after this call has returned, and it may be
  // empty.
  engine::Routine ExecuteAtTargetGrid(CardGrid* grid, std::function<void(bool)> OnExecuteEnd) override {
    return Base::ExecuteAtTargetGrid(grid, [OnExecuteEnd](bool success) {
      happened.push_back(success ? "success" : "failure");
      if (OnExecuteEnd) OnExecuteEnd(success);
    });
  }
};

class U_TestOneCard : public Reporting<usage::UBase_HandleOneCard> {
 public:
  // Enemies are refused, which gives the tests a card that is a wrong target.
  bool IsTargetType(Card* target) override { return !target->cardData->IsEnemy; }
  engine::Routine HandleExecute() override {
    // Logged before the wait and closed by "effect end" after it. In between lie 0.3 seconds in
    // which a test can look at a play that is still running.
    happened.push_back("effect on " + CellOfCard(targetCardDriver.Get()));
    co_await engine::WaitSeconds{kEffectSeconds};
    happened.push_back("effect end");
  }
};

class U_TestOneGrid : public Reporting<usage::UBase_HandleOneGrid> {
 public:
  // Two conditions, so a click can fail in two ways: on a taken cell of row 0, or on an empty cell
  // of another row.
  bool IsTargetGrid(CardGrid* grid) override { return grid->IsEmpty() && grid->Row == 0; }
  engine::Routine HandleExecute() override {
    happened.push_back("effect on " + CellName(targetGrid.Get()));
    co_await engine::WaitSeconds{kEffectSeconds};
    happened.push_back("effect end");
  }
};

class U_TestCardAndGrid : public Reporting<usage::UBase_HandleOneCardAndOneGrid> {
 public:
  bool IsTargetCard(Card* target) override { return !target->cardData->IsEnemy; }
  // Row 1 here and row 0 in U_TestOneGrid, so the cells offered show which usage asked for them.
  bool IsTargetGrid(CardGrid* grid) override { return grid->IsEmpty() && grid->Row == 1; }
  engine::Routine HandleExecute() override {
    // Both targets go into one entry, for example "effect 0,3 to 1,2", which shows that the card
    // chosen first was kept while the cell was being chosen.
    happened.push_back("effect " + CellOfCard(targetCardDriver.Get()) + " to " + CellName(targetGrid.Get()));
    co_await engine::WaitSeconds{kEffectSeconds};
    happened.push_back("effect end");
  }
};

class U_TestTwoCards : public Reporting<usage::UBase_HandleTwoCards> {
 public:
  // Stricter than the check for the second card: an enemy is refused as the first target and
  // accepted as the second, so the two checks cannot be swapped unnoticed.
  bool IsTargetTypeFirst(Card* target) override { return !target->cardData->IsEnemy; }
  bool IsTargetTypeSecond(Card*) override { return true; }
  engine::Routine HandleExecute() override {
    // The first card stands before "with" and the second after it, so the entry also proves the
    // order of the two picks.
    happened.push_back("effect " + CellOfCard(firstCardDriver.Get()) + " with " + CellOfCard(secondCardDriver.Get()));
    co_await engine::WaitSeconds{kEffectSeconds};
    happened.push_back("effect end");
  }
};

class U_TestAll : public Reporting<UBase_HandleAll> {
 public:
  bool IsTargetType(Card*) override { return true; }
  engine::Routine HandleExecute() override {
    // Names no cell, because this usage acts on the whole board and not on the place that was
    // clicked.
    happened.push_back("effect on the board");
    co_await engine::WaitSeconds{kEffectSeconds};
    happened.push_back("effect end");
  }
};

// Remembers the dotted outline the usages ask for.
class OutlineView : public boardtests::RecordingView {
 public:
  bool dotted = false;
  // All zero until a usage asks for a colour. Switching the outline off does not clear it, so
  // check dotted before the colour means anything.
  engine::Color dottedColor{0, 0, 0, 0};
  void SetDottedOutlineActive(bool active) override { dotted = active; }
  void SetDottedOutlineColor(const engine::Color& color) override { dottedColor = color; }
};

// Builds the object of a playable card. Another view type can be given, but the fixture's View
// helper casts to OutlineView, so a type used with that helper has to derive from it.
template <class View = OutlineView>
void BuildPlayCard(engine::GameObject& root) {
  // The layer and the flat box collider below are what make the card something the pointer can
  // find.
  root.SetLayer(engine::LayerMask::Define("Card"));
  auto* driver = root.AddComponent<CardDriver>();
  engine::GameObject* viewObject = engine::GameObject::Create("View", &root.transform());
  driver->CardView = viewObject->AddComponent<View>();
  auto* animator = viewObject->AddComponent<engine::anim::Animator>();
  // Two looping clips of one second stand in for the card's real motions, so that the states Idle
  // and Float exist when they are asked for by name.
  animator->AddState("Idle", engine::anim::AnimationClip(1.0f, true));
  animator->AddState("Float", engine::anim::AnimationClip(1.0f, true));
  root.AddComponent<engine::BoxCollider>()->size = glm::vec3(0.8f, 0.02f, 0.8f);
  // Clicking and dragging are separate components on the same object and share one driver, so a
  // test can play the card from the hand or drag it on the board.
  root.AddComponent<battle::CardClickReceiver>()->driver = driver;
  root.AddComponent<Game::Cards::CardDragReceiver>()->driver = driver;
}

class UsagePlayTest : public BattleStatesTest {
 protected:
  // The content set the battle loads its cards from.
  virtual const char* ContentSet() const { return "usage_play"; }
  void SetUp() override {
    BattleStatesTest::SetUp();
    // The content names its skills and usages by text, so the classes are registered before the
    // set is chosen and loaded further down.
    RegisterSkill<ShownSkill>("CS_Shown");
    RegisterSkill<AheadAttack>("CS_Attack");
    RegisterSkill<Game::Cards::Skill::CS_Moveable>("CS_Moveable");
    // The place for a derived fixture to add its own classes, still ahead of the loading.
    RegisterContentClasses();
    usage::RegisterUsageClasses();
    const std::string root = usage::CardUsage::ClassFullName;
    engine::ClassRegistry::Register<U_WatchedDisplay, usage::CardUsage>("Game.Cards.Usage.U_WatchedDisplay", root);
    engine::ClassRegistry::Register<U_TestOneCard, usage::CardUsage>("Game.Cards.Usage.U_TestOneCard", root);
    engine::ClassRegistry::Register<U_TestOneGrid, usage::CardUsage>("Game.Cards.Usage.U_TestOneGrid", root);
    engine::ClassRegistry::Register<U_TestCardAndGrid, usage::CardUsage>("Game.Cards.Usage.U_TestCardAndGrid", root);
    engine::ClassRegistry::Register<U_TestTwoCards, usage::CardUsage>("Game.Cards.Usage.U_TestTwoCards", root);
    engine::ClassRegistry::Register<U_TestAll, usage::CardUsage>("Game.Cards.Usage.U_TestAll", root);
    Indicator::RegisterTemplate();
    cardtests::UseContentSet(ContentSet());
    Game::Cards::ConfigLoader::LoadMergeConfig();
    // Registered before the battle is built, since the cards made from then on need this view and
    // these receivers.
    engine::Templates::Register("Card", &BuildPlayCard<OutlineView>);
    ASSERT_TRUE(Game::Cards::CardFactory::LoadResources());
    ReloadSoundKeys();
    formulas = std::make_unique<usage::FormulaManager>();
    // Puts the fixture's registry in service as the formula book, so unlocking a formula in it
    // affects the plays of the test.
    formulaBook_.emplace(formulas.get());
    happened.clear();
    // The messages go into the same log as the hooks and effects, so one comparison checks the
    // order of them all.
    EventMgr::AddListener<Msg::OnCardUsed>(
        [](Msg::OnCardUsed* m) { happened.push_back("used " + m->usedCard->cardData->CardName); });
    EventMgr::AddListener<Msg::OnCardKilled>(
        [](Msg::OnCardKilled* m) { happened.push_back("killed " + m->deadCard->cardData->CardName); });
    EventMgr::AddListener<Msg::OnCardMerged>(
        [](Msg::OnCardMerged* m) { happened.push_back("merged " + m->mergedCard->cardData->CardName); });
    EventMgr::AddListener<Msg::OnCardDisplay>([](Msg::OnCardDisplay* m) {
      // Separates a card that appeared by a merge from one that was placed, since both send the
      // same message.
      const bool fusion = m->placementType == Game::Events::GameEvent::OnCardDisplayPlacementType::Fusion;
      happened.push_back(std::string(fusion ? "shown by fusion " : "shown ") + m->targetCard->cardData->CardName);
    });

    BuildBattle();
    engine::World::BeginBatch();
    // The scene is centred on cell 2,2. The desk lies 0.05 below it, and the camera hangs 9 above
    // and 4 towards the near edge, turned to look at that cell.
    const glm::vec3 middle = grid->GetGrid(2, 2)->transform().position();
    engine::GameObject* desk = engine::GameObject::Create("Desk");
    desk->SetLayer(engine::LayerMask::Define("Desktop"));
    desk->transform().SetPosition(middle - glm::vec3(0.0f, 0.05f, 0.0f));
    desk->AddComponent<engine::BoxCollider>()->size = glm::vec3(9.0f, 0.02f, 9.0f);
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag(engine::Camera::kMainTag);
    const glm::vec3 from = middle + glm::vec3(0.0f, 9.0f, -4.0f);
    eye->transform().SetPosition(from);
    // The left-handed form is used so that the camera's forward axis, +z, points at the middle of
    // the lawn.
    eye->transform().SetRotation(glm::quatLookAtLH(glm::normalize(middle - from), glm::vec3(0, 1, 0)));
    eye->AddComponent<engine::Camera>();
    range = engine::GameObject::Create("AttackRange")->AddComponent<battle::AttackRangeRender>();
    engine::World::EndBatch();
    StartBattle(ConfigWithWaves({battle::BattleConfig::Turn{}, battle::BattleConfig::Turn{}}));
    // Cleared and then set to 5, so every test pays from the same known amount whatever the battle
    // started with.
    manager->ClearSunCount();
    manager->AddSunCount(5);
    StepSeconds(1.0f);
    // The start of the battle has logged entries of its own; they are dropped here, so a test
    // finds only what it caused.
    happened.clear();
  }

  // The classes that set's assets name beyond the ones registered here, registered before it loads.
  virtual void RegisterContentClasses() {}

  void TearDown() override {
    // The service is withdrawn while the registry it points to still exists, and before the battle
    // is taken down.
    formulaBook_.reset();
    BattleStatesTest::TearDown();
  }

  CardGrid* Cell(int row, int col) const { return grid->GetGrid(row, col); }
  // Places a card without a play or a payment, waits a second for its appearance to finish and
  // empties the log. Anything a test wants to keep from the log has to be read before this call.
  CardDriver* Plant(CardType type, int row, int col, bool isEnemy = false) {
    CardDriver* driver = Game::Cards::CardFactory::CreateCardAtGrid(
        type, row, col, isEnemy, Game::Events::GameEvent::OnCardDisplayPlacementType::Normal);
    EXPECT_NE(driver, nullptr);
    StepSeconds(1.0f);
    happened.clear();
    return driver;
  }
  // Puts a new card straight into the hand, waits for it to settle and empties the log, as Plant
  // does.
  CardDriver* ToHand(CardType type) {
    CardDriver* driver = Game::Cards::CardFactory::CreateCardDriver(Make(type));
    hand->Join(driver);
    StepSeconds(0.5f);
    happened.clear();
    return driver;
  }
  // An empty cell gives NULL_, so a test can compare it like any other type.
  CardType TypeOn(int row, int col) const {
    CardDriver* driver = Cell(row, col)->GetCardDriver();
    return driver ? driver->GetCard()->cardData->CardType : CardType::NULL_;
  }
  // An unchecked cast: it holds only for cards whose view is an OutlineView, as the template
  // registered in SetUp makes them.
  static OutlineView& View(CardDriver* driver) { return *static_cast<OutlineView*>(driver->CardView); }
  static bool LineShown(CardGrid* cell) { return cell->outline->gameObject()->activeSelf(); }
  static engine::Color LineColor(CardGrid* cell) { return cell->outline->material()->GetColor("_EmissionColor"); }
  // Cells whose line is shown, as "row,col".
  std::vector<std::string> ShownLines() const {
    // The names come in the order of the grid's own cell list, so an expected list must follow
    // that order or be compared without regard to it.
    std::vector<std::string> shown;
    for (const auto& cell : grid->grids)
      if (LineShown(cell.Get())) shown.push_back(CellName(cell.Get()));
    return shown;
  }
  // Cards on the board whose dotted outline is shown, as "row,col".
  std::vector<std::string> Outlined() const {
    // Looks at the cards on the board only; an outline on a hand card is not reported.
    std::vector<std::string> shown;
    for (CardDriver* driver : grid->GetAllCardDrivers())
      if (View(driver).dotted) shown.push_back(CellOfCard(driver));
    return shown;
  }
  int AttackMarks() const {
    int shown = 0;
    // Cells without a range mark are passed over, and a mark counts only while its object is
    // active.
    for (const auto& cell : grid->grids)
      if (cell->attackRange && cell->attackRange->activeSelf()) ++shown;
    return shown;
  }

  void PointAt(const glm::vec3& world) {
    // Turns the world point into a screen position through the main camera, so the game has to
    // find the place again from the pointer, as it does for a player.
    engine::Input::MoveMouse(glm::vec2(engine::Camera::main()->WorldToScreenPoint(world)));
    Step();
  }
  void PointAtCell(int row, int col) { PointAt(Cell(row, col)->transform().position()); }
  // Press and release get a frame each; within a single frame the game might not see the two as
  // separate events.
  void Click(int button = 0) {
    engine::Input::PressMouseButton(button);
    Step();
    engine::Input::ReleaseMouseButton(button);
    Step();
  }
  // Clicks the hand card, as its click receiver hears it, and waits out the
  // pick's own click.
  void Pick(CardDriver* card) {
    // Calls the receiver directly, so the card's place in the hand and what lies over it do not
    // matter.
    card->GetComponent<battle::CardClickReceiver>()->OnLeftClick();
    // A failed assertion leaves only this helper, and the test body that called it goes on.
    ASSERT_EQ(display->target.Get(), card);
    StepSeconds(0.3f);
  }
  void ClickCell(int row, int col) {
    // The pointer rests on the cell for one frame before the press, so the hover is up to date
    // when the click arrives.
    PointAtCell(row, col);
    Click();
  }
  int Sun() const { return manager->GetSunCount(); }
  // A negative index means the hand does not hold the card.
  bool InHand(CardDriver* card) const { return hand->GetCardIndex(card) >= 0; }
  // Names of the clips playing now.
  std::vector<std::string> Clips() const { return PlayingClips(); }

  std::unique_ptr<usage::FormulaManager> formulas;
  battle::AttackRangeRender* range = nullptr;

 private:
  // Declared after formulas, so it is destroyed first and never points to a registry that is gone.
  std::optional<Quillmoor::ScopedService<Game::Cards::IMergeFormulaBook>> formulaBook_;
};

}  // namespace usagetests
