// Shared set-up of the buff tests: card objects off the board (the buffs need
// no cells, only their card's hurt and action hooks), the buff assets of
// fixtures/buffs_basic, stand-in effect templates, the frame-stepped message
// centre, a stand-in battle and board that record what the buffs ask of them,
// and helpers that hit a card and wait until the hit is resolved.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "cards/CardBoardSupport.h"
#include "cards/CardsTestSupport.h"
#include "cards/ICardBoard.h"
#include "cards/ICardPlayServices.h"
#include "cards/buffs/CardBuff.h"
#include "engine/Time.h"
#include "framework/Service.h"
#include "framework/event/EventDefine_Game.h"
#include "framework/event/EventMgrCoroutine.h"

namespace bufftests {

using Game::Cards::AttackType;
using Game::Cards::Card;
using Game::Cards::CardDriver;
using Game::Cards::CardType;

// The battle as far as the buffs ask it: the suns they pay and the jobs they
// leave for the end of the next action phase.
class BuffBattle : public Game::Cards::ICardBattle {
 public:
  std::vector<int> sunsPaid;
  std::vector<std::function<void()>> todos;
  bool IsSunCountEnough(int) const override { return false; }
  void AddSunCount(int) override {}
  void AddSunCount(int count, const glm::vec3&) override { sunsPaid.push_back(count); }
  void AddTodoInTheNextTurnOfStart(std::function<void()> todo) override { todos.push_back(std::move(todo)); }
};

// The board as far as the buffs ask it: the cards standing on it.
class BuffBoard : public Game::Cards::ICardBoard {
 public:
  std::vector<CardDriver*> cards;
  Game::Cards::CardGrid* GetGrid(int, int) const override { return nullptr; }
  int Length() const override { return 0; }
  int Row(const Game::Cards::CardGrid&) const override { return 0; }
  int Col(const Game::Cards::CardGrid&) const override { return 0; }
  Game::Cards::CardGrid* GridOf(engine::GameObject&) const override { return nullptr; }
  CardDriver* GetCardDriver(const Game::Cards::CardGrid&) const override { return nullptr; }
  std::vector<CardDriver*> GetAllCardDrivers() const override { return cards; }
  void SetCard(Game::Cards::CardGrid&, CardDriver*, bool, bool,
               Game::Events::GameEvent::OnCardDisplayPlacementType) override {}
  void RemoveCard(Game::Cards::CardGrid&) override {}
};

using boardtests::CardBoardTest;

class BuffTest : public CardBoardTest {
 protected:
  void SetUp() override {
    CardBoardTest::SetUp();
    Quillmoor::Event::EventMgrCoroutine::Init();
    cardtests::UseContentSet("buffs_basic");
    engine::Templates::Register("CardEffect/BufferEffect", [](engine::GameObject&) {});
    engine::Templates::Register("CardEffect/IceEffect", [](engine::GameObject&) {});
  }

  // A creature in play (off the board), with the given health.
  CardDriver* Creature(int health = 10, bool isEnemy = false) {
    CardDriver* driver = MakeDriver(CardType::PeaShooter, isEnemy);
    driver->cardStateType = Game::Cards::CardStateType::Battle;
    driver->GetCard()->cardData->MaxHealth = std::max(health, 1);
    driver->GetCard()->cardData->SetHealth(health);
    return driver;
  }
  static Game::Cards::Buff::CardSkillManager& Skills(CardDriver* driver) { return *driver->GetCard()->SkillManager(); }
  static int Health(CardDriver* driver) { return driver->GetCard()->cardData->Health(); }
  static std::shared_ptr<Game::Cards::Buff::CardBuff> AddBuff(CardDriver* driver, const std::string& name, int layers) {
    return Skills(driver).AddCardBuff(name, layers);
  }
  template <class T>
  static int Layer(CardDriver* driver) {
    return Skills(driver).GetbuffLayer<T>();
  }

  // Hands one hit to the card and steps until its hurt routine is done.
  std::shared_ptr<AttackData> Hit(CardDriver* target, int damage, AttackType type = AttackType::Normal,
                                  Game::Cards::ICardDriver* attacker = nullptr) {
    auto hit = std::make_shared<AttackData>();
    hit->attackType = type;
    hit->Damage = damage;
    hit->attacker = attacker;
    target->Hurt(hit);
    StepWhileResolving({target});
    return hit;
  }
  void StepWhileResolving(std::vector<CardDriver*> drivers, int limit = 600) {
    auto busy = [&] {
      for (CardDriver* d : drivers)
        if (d && d->IsResolvingHurt()) return true;
      return false;
    };
    Step();
    for (int i = 0; i < limit && busy(); ++i) Step();
  }

  engine::Coroutine Run(engine::Routine routine) {
    return Quillmoor::GameManager::Instance()->StartCoroutine(std::move(routine));
  }
  bool StepUntilDone(const engine::Coroutine& running, float limit = 30.0f) {
    const double until = engine::Time::unscaledTime + limit;
    while (running.IsRunning() && engine::Time::unscaledTime < until) Step();
    return !running.IsRunning();
  }
  // The end of the action phase, as the battle raises it.
  bool EndPhase() {
    return StepUntilDone(Run(Quillmoor::Event::EventMgrCoroutine::Trigger<EventDefine_Game::OnBattleEndCoroutine>()));
  }
  // One card's action: its skills by priority until one asks to stop.
  static engine::Routine Act(CardDriver* driver, std::shared_ptr<SkillExecuteContext> context) {
    engine::Ref<CardDriver> self(driver);
    for (const auto& skill : driver->GetCard()->SkillManager()->GetSkillList()) {
      if (!self || self->IsDead()) co_return;
      co_await skill->Execute(context, self.Get());
      if (context->ShouldBreak) break;
    }
    context->IsExecuteOver = true;
  }
  bool ActOnce(CardDriver* driver, std::shared_ptr<SkillExecuteContext> context = nullptr) {
    if (!context) context = std::make_shared<SkillExecuteContext>();
    return StepUntilDone(driver->StartCoroutine(Act(driver, context)));
  }

  BuffBattle battle;
  BuffBoard board;

 private:
  Quillmoor::ScopedService<Game::Cards::ICardBattle> battleService_{&battle};
  Quillmoor::ScopedService<Game::Cards::ICardBoard> boardService_{&board};
};

}  // namespace bufftests
