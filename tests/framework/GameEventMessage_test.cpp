/*
 * Checks the default values of event messages and how listeners share one message. EventMgr runs
 * plain listeners inside the Trigger call, and each works on the value the one before it left.
 * EventMgrCoroutine returns a routine that the test must start, and its listeners may then take
 * several frames.
 */
#include "framework/event/GameEventMessage.h"

#include <gtest/gtest.h>

#include "RoutineHost.h"
#include "framework/event/EventDefine_Game.h"
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"

using Game::Events::GameEvent::GameEventMessage;
using Game::Events::GameEvent::OnCardDisplayPlacementType;
using Quillmoor::Event::EventMgr;
using Quillmoor::Event::EventMgrCoroutine;

namespace {

class GameEventMessageTest : public frameworktest::FrameworkTest {};

TEST_F(GameEventMessageTest, FreshMessagesCarryTheirDefaults) {
  EXPECT_TRUE(GameEventMessage::OnCardMoveAttempt{}.canMove);
  EXPECT_EQ(GameEventMessage::OnCardDisplay{}.placementType, OnCardDisplayPlacementType::Normal);
  EXPECT_EQ(static_cast<int>(OnCardDisplayPlacementType::Fusion), 1);
  EXPECT_EQ(GameEventMessage::OnCardIncomingDamageModify{}.incomingDamage, 0);
  EXPECT_EQ(GameEventMessage::OnCardKilled{}.deadCardDriver, nullptr);
  EXPECT_EQ(EventDefine_Game::OnPlayerGainMoney{}.Money, 0);
}

TEST_F(GameEventMessageTest, DamageModifiersApplyInRegistrationOrder) {
  struct Row {
    bool addFirst;
    int damage;
    int expected;
  };
  // With damage 3, adding first gives (3 + 5) * 2 = 16, and doubling first gives 3 * 2 + 5 = 11,
  // so the result shows the order.
  for (const Row& row : {Row{true, 3, 16}, Row{false, 3, 11}}) {
    SCOPED_TRACE(row.addFirst ? "add then double" : "double then add");
    // Each row starts with no listeners. If the first row's pair stayed registered, the second row
    // would end at 37 instead of 11.
    EventMgr::Init();
    auto add = [](GameEventMessage::OnCardIncomingDamageModify* m) { m->incomingDamage += 5; };
    auto doubled = [](GameEventMessage::OnCardIncomingDamageModify* m) { m->incomingDamage *= 2; };
    if (row.addFirst) {
      EventMgr::AddListener<GameEventMessage::OnCardIncomingDamageModify>(add);
      EventMgr::AddListener<GameEventMessage::OnCardIncomingDamageModify>(doubled);
    } else {
      EventMgr::AddListener<GameEventMessage::OnCardIncomingDamageModify>(doubled);
      EventMgr::AddListener<GameEventMessage::OnCardIncomingDamageModify>(add);
    }
    GameEventMessage::OnCardIncomingDamageModify message;
    message.incomingDamage = row.damage;
    // Listeners write through the pointer, so the result is read back from the same object.
    EventMgr::Trigger<GameEventMessage::OnCardIncomingDamageModify>(&message);
    EXPECT_EQ(message.incomingDamage, row.expected);
  }
}

TEST_F(GameEventMessageTest, MoneyListenersRunBeforeTheRaiserAddsTheAmount) {
  // As the run adds money: start the trigger as a routine of its own, then add.
  int money = 10;
  int seenAtFirstStep = -1;
  EventMgrCoroutine::AddListener<EventDefine_Game::OnPlayerGainMoney>([&](EventDefine_Game::OnPlayerGainMoney* m) {
    seenAtFirstStep = money;
    return engine::MakeRoutine([m]() -> engine::Routine {
      for (int i = 0; i < m->Money; ++i) co_await engine::NextFrame{};
    });
  });
  auto gain = std::make_shared<EventDefine_Game::OnPlayerGainMoney>();
  gain->Money = 3;
  // Starting the routine runs the listener at once, before the next line adds the money. It
  // therefore sees 10, not 13.
  auto routine = Start(EventMgrCoroutine::Trigger<EventDefine_Game::OnPlayerGainMoney>(gain));
  money += gain->Money;
  // The test gives up its own reference while the listener's routine still reads m->Money each
  // frame, so the running trigger has to keep the message alive.
  gain.reset();
  EXPECT_EQ(seenAtFirstStep, 10);
  // The listener waits one frame for each unit of Money, and the trigger ends only after it.
  EXPECT_EQ(FramesToFinish(routine), 3);
}

}  // namespace
