/*
 * Drives single cards through hits, healing, knock-back, death and leaving play, and checks the
 * card's numbers as well as what the player would see and hear. The fixture's listeners turn
 * global messages into counters and lists, while the view and the float text record the effects
 * asked of them. A hit starts to resolve inside the call to `Hurt`, so checks made before a step
 * read its immediate result, and checks after a step read what waits for a frame or an animation.
 * Most cards are put into the battle state first, because death depends on it.
 */
#include "cards/CardDriver.h"

#include <gtest/gtest.h>

#include "cards/CardBoardSupport.h"
#include "cards/EventDefine_Dialog.h"
#include "cards/ICardPlayServices.h"
#include "framework/Service.h"
#include "framework/event/GameEventMessage.h"
#include "support/LogCapture.h"

namespace boardtests {
namespace {

using Msg = Game::Events::GameEvent::GameEventMessage;
using Quillmoor::Event::EventMgr;
using Game::Cards::CardStateType;

// A deck, hand and battle that write what a leaving card asks of them into one log.
class RecordingPiles : public Game::Cards::ICardDeck, public Game::Cards::ICardHand, public Game::Cards::ICardBattle {
 public:
  using CardPtr = Game::Cards::CardPtr;
  // The deck, hand and battle roles share this one list, so a test can compare the order of calls
  // across them. `LeaveHand` and the sun counts leave no trace here.
  std::vector<std::string> piles;
  // Holds the last callback handed over for the next turn. Nothing here runs it; a test calls it
  // by hand to play the part of the turn change.
  std::function<void()> nextTurn;
  bool HasDiscardPile() const override { return true; }
  void PutCardIntoDiscardPile(const CardPtr& c) override { piles.push_back("discard " + c->cardData->CardName); }
  bool RemoveFromDiscardPile(const CardPtr& c) override {
    piles.push_back("undiscard " + c->cardData->CardName);
    return true;
  }
  void ResetReturnedCard(const CardPtr& c) override { piles.push_back("reset " + c->cardData->CardName); }
  void FlyToDiscardPile(const CardPtr& c, const glm::vec3&, float delay) override {
    // `std::to_string` writes six decimals, so a delay of 0.3f becomes "0.300000" and the first
    // three characters give "0.3". This keeps float noise out of the comparison.
    piles.push_back("fly " + c->cardData->CardName + " " + std::to_string(delay).substr(0, 3));
  }
  void LeaveHand(const CardPtr&, bool) override {}
  void StartJoinHand(const CardPtr& c) override { piles.push_back("join " + c->cardData->CardName); }
  bool IsSunCountEnough(int) const override { return true; }
  void AddSunCount(int) override {}
  void AddSunCount(int, const glm::vec3&) override {}
  void AddTodoInTheNextTurnOfStart(std::function<void()> todo) override { nextTurn = std::move(todo); }
};

class CardDriverTest : public CardBoardTest {
 protected:
  void SetUp() override {
    CardBoardTest::SetUp();
    // Counts hits that ran to their end, including those that did no damage.
    EventMgr::AddListener<Msg::OnCardHurtResolved>([this](Msg::OnCardHurtResolved*) { ++resolved; });
    EventMgr::AddListener<Msg::OnCardHealed>([this](Msg::OnCardHealed* m) {
      healed.emplace_back(m->healValue, m->overhealValue);
    });
    EventMgr::AddListener<Msg::OnCardKilled>([this](Msg::OnCardKilled* m) {
      killedLog.push_back("killed " + m->deadCard->cardData->CardName);
    });
    // Writes into the same list as the listener above, so a test can also see which of the two
    // kill messages was sent first.
    EventMgr::AddListener<EventDefine_Dialog::SceneBattle::OnCardKilled>(
        [this](EventDefine_Dialog::SceneBattle::OnCardKilled) { killedLog.push_back("dialog killed"); });
  }

  // A card as it stands on the lawn, without a lawn.
  CardDriver* OnLawn(CardType type, bool isEnemy = false) {
    CardDriver* driver = MakeDriver(type, isEnemy);
    // The state is set by hand because a lethal hit kills a card in `Battle` but not one in
    // `InHand`.
    driver->cardStateType = CardStateType::Battle;
    return driver;
  }

  int resolved = 0;
  // Pairs of the health really restored and the part that went over the maximum, in the order the
  // heals came.
  std::vector<std::pair<int, int>> healed;
  std::vector<std::string> killedLog;
};

// Sends the same hit of 5 at a wall with 3 armour and 10 health, once normally and once past the
// armour.
TEST_F(CardDriverTest, ArmourAbsorbsFirstUnlessTheHitIgnoresIt) {
  struct Row {
    bool ignoreArmor;
    int armour, health, finalDamage;
    std::vector<ShownText> texts;
    std::vector<float> sounds;
  };
  // With armour, 3 of the 5 are absorbed and 2 reach health: 10 - 2 = 8, shown as a grey 3 and a
  // white 2, with one sound. Past the armour, all 5 reach health: 10 - 5 = 5, armour stays at 3
  // and no sound plays.
  const Row rows[] = {
      {false, 0, 8, 2, {{"<size=150%>3</size>", "#BBBBBBFF"}, {"<size=150%>2</size>", "#FFFFFFFF"}}, {0.7f}},
      {true, 3, 5, 5, {{"<size=150%>5</size>", "#FFFFFFFF"}}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.ignoreArmor ? "ignoring armour" : "with armour");
    // The fixture lives through both rows, so what the first row recorded has to be dropped by
    // hand.
    floatText.texts.clear();
    resolved = 0;
    CardDriver* wall = OnLawn(CardType::NutsWall);
    ASSERT_EQ(wall->GetCard()->cardData->Defence(), 3);
    auto hit = std::make_shared<AttackData>();
    hit->Damage = 5;
    hit->IgnoreArmor = row.ignoreArmor;
    wall->Hurt(hit);
    const auto& data = *wall->GetCard()->cardData;
    EXPECT_EQ(data.Defence(), row.armour);
    EXPECT_EQ(data.Health(), row.health);
    // `FinalDamage` is written back into the caller's record and holds the part that reached
    // health, not the 5 that was asked for.
    EXPECT_EQ(hit->FinalDamage, row.finalDamage);
    EXPECT_EQ(floatText.texts, row.texts);
    EXPECT_EQ(PlayingVolumes(), row.sounds);
    EXPECT_EQ(resolved, 1);
    EXPECT_EQ(ViewOf(*wall).effects, (std::vector<std::string>{"flash 0.7", "shake"}));
    EXPECT_FALSE(wall->IsResolvingHurt());
    // The second row expects no sound to be playing, so the wait gives the first row's sound time
    // to end.
    engine::Destroy(wall->gameObject());
    StepSeconds(1.0f);
  }
}

// Each listener changes the same message in turn, so the order decides the result. From a hit of
// 3, (3 + 5) * 2 = 16 but 3 * 2 + 5 = 11. A negative outcome such as -4 is raised to 0, so it does
// not heal.
TEST_F(CardDriverTest, IncomingDamageListenersRunInRegistrationOrderAndNegativeMeansNone) {
  using Rewrite = std::function<void(Msg::OnCardIncomingDamageModify*)>;
  const Rewrite add5 = [](Msg::OnCardIncomingDamageModify* m) { m->incomingDamage += 5; };
  const Rewrite twice = [](Msg::OnCardIncomingDamageModify* m) { m->incomingDamage *= 2; };
  const Rewrite minus4 = [](Msg::OnCardIncomingDamageModify* m) { m->incomingDamage = -4; };
  struct Row {
    const char* name;
    std::vector<Rewrite> listeners;
    int finalDamage;
  };
  const Row rows[] = {{"add then double", {add5, twice}, 16}, {"double then add", {twice, add5}, 11},
                      {"set negative", {minus4}, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Keeps the very listener objects that were added, so that they can be handed back for
    // removal. A rewrite left behind would also change the damage of the next row.
    std::vector<EventMgr::Listener<Msg::OnCardIncomingDamageModify>> added;
    for (const Rewrite& rewrite : row.listeners) {
      added.emplace_back(rewrite);
      EventMgr::AddListener<Msg::OnCardIncomingDamageModify>(added.back());
    }
    resolved = 0;
    CardDriver* target = MakeDriver(CardType::Boss1);
    auto hit = std::make_shared<AttackData>();
    hit->Damage = 3;
    target->Hurt(hit);
    EXPECT_EQ(hit->FinalDamage, row.finalDamage);
    EXPECT_EQ(target->GetCard()->cardData->Health(), std::max(20 - row.finalDamage, 0));
    // The hit turned into 0 damage still counts as resolved.
    EXPECT_EQ(resolved, 1);
    for (const auto& listener : added) EventMgr::RemoveListener<Msg::OnCardIncomingDamageModify>(listener);
  }
}

// The boss starts with 20 health, so the messages carry 4 with 16 left, then 6 with 10 left. The
// hit of 0 between them sends none.
TEST_F(CardDriverTest, BossLosingHealthTellsTheOpponentOncePerHit) {
  std::vector<std::pair<int, int>> bossHurt;
  EventMgr::AddListener<EventDefine_Dialog::SceneBattle::OnBossHurt>(
      [&](EventDefine_Dialog::SceneBattle::OnBossHurt m) { bossHurt.emplace_back(m.HurtValue, m.RestValue); });
  CardDriver* boss = OnLawn(CardType::Boss1);
  boss->Hurt(4);
  boss->Hurt(0);
  boss->Hurt(6);
  EXPECT_EQ(bossHurt, (std::vector<std::pair<int, int>>{{4, 16}, {6, 10}}));
}

TEST_F(CardDriverTest, HealAndArmourShowWhatWasAskedFor) {
  CardDriver* shooter = MakeDriver(CardType::PeaShooter);  // 4 health, no armour
  auto& data = *shooter->GetCard()->cardData;

  // At full health nothing is restored: the message reports 0 healed and 3 over, and no text
  // appears.
  shooter->Heal(3);
  EXPECT_EQ(healed, (std::vector<std::pair<int, int>>{{0, 3}}));
  EXPECT_TRUE(floatText.texts.empty());

  data.SetHealth(2);
  // From 2 of 4 health, a heal of 5 restores 2 and wastes 3. The text still shows the 5 that was
  // asked for.
  shooter->Heal(5);
  EXPECT_EQ(healed.back(), std::make_pair(2, 3));
  EXPECT_EQ(data.Health(), 4);
  EXPECT_EQ(floatText.texts, (std::vector<ShownText>{{"HP: 5", "#66FF66ff"}}));

  shooter->AddDefence(4);
  EXPECT_EQ(data.Defence(), 4);
  EXPECT_EQ(floatText.texts.back(), (ShownText{"DF:4", "#CCCCCCff"}));
  // The list holds just the armour sound, so the heals before it left none playing.
  EXPECT_EQ(PlayingVolumes(), (std::vector<float>{0.8f}));

  floatText.texts.clear();
  const size_t heals = healed.size();
  data.SetHealth(2);
  // Zero and negative amounts are ignored outright: they neither lower a value nor send a message
  // or text. Lowering health or armour has to go through other calls.
  shooter->Heal(-4);
  shooter->AddDefence(0);
  shooter->AddDefence(-3);
  EXPECT_EQ(data.Health(), 2);
  EXPECT_EQ(data.Defence(), 4);
  EXPECT_EQ(healed.size(), heals);
  EXPECT_TRUE(floatText.texts.empty());
}

TEST_F(CardDriverTest, AKnockBackPushesTheViewAwayFromItsSideAndBringsItBack) {
  for (bool isEnemy : {true, false}) {
    SCOPED_TRACE(isEnemy ? "enemy" : "friendly");
    CardDriver* card = OnLawn(CardType::NutsWall, isEnemy);
    engine::Transform* view = card->ViewTransform();
    ASSERT_TRUE(view);
    // Taken before the first knock, since later positions are measured against it.
    const glm::vec3 rest = view->localPosition();
    auto knock = [&] {
      auto hit = std::make_shared<AttackData>();
      hit->KnockForce = 0.3f;  // a hit of nothing still knocks
      card->Hurt(hit);
    };
    knock();
    StepSeconds(0.1f);
    const float pushed = view->localPosition().z - rest.z;
    EXPECT_NEAR(pushed, isEnemy ? 0.3f : -0.3f, 0.05f) << "enemies back off along +z, friends along -z";
    // A second knock mid-way starts again from the rest position, not from where the view is.
    knock();
    // Had the second knock started from the pushed position, the offset would have grown towards
    // 0.6 instead of matching the first reading, and the view would not have settled at its old
    // place.
    StepSeconds(0.1f);
    EXPECT_NEAR(view->localPosition().z - rest.z, pushed, 0.05f);
    StepSeconds(0.3f);
    EXPECT_NEAR(view->localPosition().z, rest.z, 1e-4f) << "back at rest";
    EXPECT_NEAR(view->localPosition().x, rest.x, 1e-4f);
  }
}

// The count goes up when `Hurt` is called and must come down both when a hit finishes and when its
// routine is stopped. A count that stayed up would make `IsResolvingHurt` report a hit that no
// longer runs.
TEST_F(CardDriverTest, HurtCountFollowsRunningHitsAndIsReleasedHoweverTheyEnd) {
  CardDriver* wall = OnLawn(CardType::NutsWall);
  // A defensive listener that takes a while, as a shield animation would.
  auto slow = Quillmoor::Delegate<engine::Routine(std::shared_ptr<AttackData>, CardDriver*)>(
      [](std::shared_ptr<AttackData>, CardDriver*) -> engine::Routine { co_await engine::WaitSeconds{0.5f}; });
  wall->GetCard()->OnHurt().AddListener(slow, 0);
  wall->Hurt(1);
  wall->Hurt(1);
  // Both hits wait in the slow listener at the same time, so they overlap instead of queueing.
  EXPECT_EQ(wall->ResolvingHurtCount(), 2);
  StepSeconds(0.6f);
  EXPECT_EQ(wall->ResolvingHurtCount(), 0);
  // Two hits of 1 take the armour from 3 to 1.
  EXPECT_EQ(wall->GetCard()->cardData->Defence(), 1);

  // Broken off half-way: the routines stop, the count does not stay up.
  wall->Hurt(1);
  wall->Hurt(1);
  EXPECT_TRUE(wall->IsResolvingHurt());
  wall->StopAllCoroutines();
  EXPECT_EQ(wall->ResolvingHurtCount(), 0);
  // Damage is applied after the `OnHurt` listeners have finished, so the two stopped hits took
  // nothing from the armour.
  EXPECT_EQ(wall->GetCard()->cardData->Defence(), 1);
}

TEST_F(CardDriverTest, ALethalHitRunsOneDeathInOrderAndTheObjectGoesAfterTheAnimation) {
  CardDriver* zombie = OnLawn(CardType::NormalZombie, true);  // 5 health
  zombie->GetCard()->SkillManager()->AddCardSkill("Watcher", false);
  int kills = 0;
  std::vector<std::string> order;
  zombie->GetCard()->OnDead().AddListener(
      [&](std::shared_ptr<AttackData>, CardDriver*) -> engine::Routine {
        order.push_back("dead");
        co_return;
      });
  // This handle turns false once the object is destroyed, so it can be tested when the raw pointer
  // must no longer be used.
  engine::Ref<CardDriver> alive(zombie);
  // Both hits are sent before any frame passes, and either one alone would take all 5 health.
  for (int i = 0; i < 2; ++i) zombie->Hurt(5, [&](CardDriver*) { ++kills; });
  StepFrames(3);
  EXPECT_EQ(kills, 1) << "the second lethal hit finds the card already dead";
  EXPECT_TRUE(zombie->IsDead());
  // The first hit dies at once; the second still lands and runs its hooks, but kills nothing.
  EXPECT_EQ(WatcherSkill::log,
            (std::vector<std::string>{"afterHurt hp 0 final 5", "killed", "afterHurt hp 0 final 5"}));
  EXPECT_EQ(order, (std::vector<std::string>{"dead"}));
  // The dialog message goes out before the game message, and one death sends each of them once.
  EXPECT_EQ(killedLog, (std::vector<std::string>{"dialog killed", "killed 僵尸"}));
  const auto& effects = ViewOf(*zombie).effects;
  EXPECT_EQ(std::count(effects.begin(), effects.end(), "death"), 1);
  EXPECT_EQ(zombie->cardStateType, CardStateType::Dead);
  // After 1.2 seconds the object still exists, and by 1.4 it is gone. Code that holds a dead
  // card's driver therefore has a limited time to use it.
  StepSeconds(1.2f);
  EXPECT_TRUE(alive);
  StepSeconds(0.2f);
  EXPECT_FALSE(alive);
}

// A card in hand with 4 health takes 10. The kill callback given to `Hurt` still runs, but the
// card is not marked dead and no kill message is sent.
TEST_F(CardDriverTest, OnlyACardOnTheLawnDies) {
  CardDriver* inHand = MakeDriver(CardType::PeaShooter);
  inHand->cardStateType = CardStateType::InHand;
  int kills = 0;
  inHand->Hurt(10, [&](CardDriver*) { ++kills; });
  Step();
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(inHand->IsDead());
  EXPECT_TRUE(killedLog.empty());
}

// Where a card goes when it leaves play, with a deck in the scene.
TEST_F(CardDriverTest, LeavingPlaySendsLoopersAndSpentSkillsToTheDiscardPile) {
  // Declared before the three registrations that hold its address, so it is destroyed after them.
  RecordingPiles recorder;
  Quillmoor::ScopedService<Game::Cards::ICardDeck> deck(&recorder);
  Quillmoor::ScopedService<Game::Cards::ICardHand> hand(&recorder);
  Quillmoor::ScopedService<Game::Cards::ICardBattle> battle(&recorder);
  std::vector<std::string>& piles = recorder.piles;
  std::function<void()>& nextTurn = recorder.nextTurn;

  struct Row {
    CardType type;
    bool isEnemy;
    std::vector<std::string> piles;
    bool animated;
  };
  // The two discarded cards differ in order: the looper is reset and put on the pile before it
  // flies, the spell flies first. Both are gone after one step, while the cards that touch no pile
  // stay for their animation.
  const Row rows[] = {
      {CardType::Repeater, false, {"reset 轮回豌豆", "discard 轮回豌豆", "fly 轮回豌豆 0.3"}, false},
      {CardType::BloodForBlood, false, {"fly 法术 0.3", "discard 法术"}, false},
      {CardType::RotPlant, false, {}, true},
      {CardType::NormalZombie, true, {}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.type));
    piles.clear();
    CardDriver* driver = OnLawn(row.type, row.isEnemy);
    engine::Ref<CardDriver> alive(driver);
    driver->StartDriverCoroutine(driver->DestroySelf(true));
    // Compared before any step, so the pile calls must happen as soon as the routine starts,
    // without waiting a frame.
    EXPECT_EQ(piles, row.piles);
    Step();
    EXPECT_EQ(static_cast<bool>(alive), row.animated);
    StepSeconds(1.4f);
    EXPECT_FALSE(alive);
  }
  // The loyal skill card comes back once the next action phase has ended.
  ASSERT_TRUE(nextTurn);
  piles.clear();
  nextTurn();
  EXPECT_EQ(piles, (std::vector<std::string>{"undiscard 法术", "join 法术"}));
}

// No deck, hand or battle is registered in this test. Leaving play must then log the lack, still
// send both kill messages and still destroy the object.
TEST_F(CardDriverTest, MissingManagersAreLoggedAndTheRestGoesOn) {
  testsupport::LogCapture log;
  CardDriver* inHand = MakeDriver(CardType::PeaShooter);
  inHand->cardStateType = CardStateType::InHand;
  engine::Ref<CardDriver> alive(inHand);
  inHand->StartDriverCoroutine(inHand->DestroySelf(false));
  EXPECT_TRUE(log.Contains("handmanager is null"));
  EXPECT_EQ(killedLog.size(), 2u);
  Step();
  EXPECT_FALSE(alive);

  inHand = MakeDriver(CardType::BloodForBlood);
  inHand->ScheduleReturnToHandNextTurn(inHand->CardPtr());
  EXPECT_TRUE(log.Contains("[CardDriver] Failed to schedule Loyalty return to hand."));
}

TEST_F(CardDriverTest, BuffLayerChangesShowTheirDeltaAndAReboundCardForgetsItsOldObject) {
  CardDriver* first = MakeDriver(CardType::PeaShooter);
  auto card = first->CardPtr();
  card->SkillManager()->AddCardBuff("Power", 2);
  card->SkillManager()->AddCardBuff("Power", -3);
  // The texts show the change and not the total: going from 2 to -1 shows -3. The flag is true for
  // a rise and false for a fall.
  EXPECT_EQ(floatText.texts, (std::vector<ShownText>{{"buff 2", "Power", true}, {"buff -3", "Power", false}}));

  // The same card on a new object: only the new one shows the change.
  engine::Destroy(first->gameObject());
  Step();
  CardDriver* second = Game::Cards::CardFactory::CreateCardDriver(card);
  floatText.texts.clear();
  card->SkillManager()->AddCardBuff("Power", 1);
  // A single text means that the first driver stopped listening to the card when its object was
  // destroyed.
  EXPECT_EQ(floatText.texts.size(), 1u);
  EXPECT_EQ(card->GetDriver(), second);
  EXPECT_EQ(second->gameObject()->name(), "豌豆");
}

TEST_F(CardDriverTest, SwitchingSidesRebindsTheViewAndOnlyCreaturesTakeRecordHits) {
  CardDriver* shooter = MakeDriver(CardType::PeaShooter);
  const int inits = ViewOf(*shooter).inits;
  shooter->SwitchForce();
  EXPECT_TRUE(shooter->GetCard()->cardData->IsEnemy);
  // The view is set up once more, since the side it shows has changed.
  EXPECT_EQ(ViewOf(*shooter).inits, inits + 1);

  CardDriver* spell = MakeDriver(CardType::BloodForBlood);
  auto hit = std::make_shared<AttackData>();
  hit->Damage = 1;
  // A hit passed as a record is dropped for a card that is not a creature, before anything is
  // resolved.
  spell->Hurt(hit);
  EXPECT_EQ(resolved, 0);
  spell->Hurt(1);  // the plain forms do not ask
  EXPECT_EQ(resolved, 1);
}

}  // namespace
}  // namespace boardtests
