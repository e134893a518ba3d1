/*
 * Checks when two delegates count as the same listener and what becomes of a listener whose object
 * has died. Identity is what lets RemoveListener work with a freshly built Bind. Lifetime is
 * tested through the two event centers, once with a destroyed scene object and once with an object
 * freed by its last shared_ptr.
 */
#include "framework/event/Delegate.h"

#include <gtest/gtest.h>

#include "RoutineHost.h"
#include "engine/GameObject.h"
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"
#include "support/LogCapture.h"

using Quillmoor::Bind;
using Quillmoor::Delegate;
using Quillmoor::Event::EventMgr;
using Quillmoor::Event::IEventMessage;

namespace {

struct Ping : IEventMessage {};

struct Counter {
  int a = 0, b = 0;
  void OnA(Ping*) { ++a; }
  void OnB(Ping*) { ++b; }
};

struct CountingBehaviour : engine::Behaviour {
  int calls = 0;
  void OnPing(Ping*) { ++calls; }
};

using PingListener = Delegate<void(Ping*)>;

TEST(Delegate, SameMethodOnSameObjectIsTheSameListener) {
  Counter first, second;
  PingListener a1 = Bind<&Counter::OnA>(&first);
  PingListener a1Again = Bind<&Counter::OnA>(&first);
  PingListener b1 = Bind<&Counter::OnB>(&first);
  PingListener a2 = Bind<&Counter::OnA>(&second);
  EXPECT_TRUE(a1.IsSameAs(a1Again));
  EXPECT_FALSE(a1.IsSameAs(b1));
  EXPECT_FALSE(a1.IsSameAs(a2));
}

TEST(Delegate, PlainCallablesAreTheSameOnlyAsTheirCopies) {
  auto body = [](Ping*) {};
  PingListener one = body;
  PingListener copy = one;
  // Each wrapping of a plain callable gets an identity of its own, even from the same lambda, so
  // only a kept copy can be used for removal later.
  PingListener another = body;
  EXPECT_TRUE(one.IsSameAs(copy));
  EXPECT_FALSE(one.IsSameAs(another));
  // Empty delegates match nothing, not even each other.
  EXPECT_FALSE(PingListener().IsSameAs(PingListener()));
}

class DelegateWithEngine : public frameworktest::FrameworkTest {};

TEST_F(DelegateWithEngine, BoundMethodsRemoveByRebinding) {
  Counter counter;
  EventMgr::AddListener<Ping>(Bind<&Counter::OnA>(&counter));
  EventMgr::AddListener<Ping>(Bind<&Counter::OnB>(&counter));
  EventMgr::RemoveListener<Ping>(Bind<&Counter::OnA>(&counter));
  EventMgr::Trigger<Ping>();
  EXPECT_EQ(counter.a, 0);
  EXPECT_EQ(counter.b, 1);
}

TEST_F(DelegateWithEngine, SceneObjectThatForgotToUnregisterIsSkippedOnceDestroyed) {
  auto* object = engine::GameObject::Create("Listener");
  auto* behaviour = object->AddComponent<CountingBehaviour>();
  EventMgr::AddListener<Ping>(Bind<&CountingBehaviour::OnPing>(behaviour));
  EventMgr::Trigger<Ping>();
  EXPECT_EQ(behaviour->calls, 1);

  engine::Destroy(object);
  Step();
  testsupport::LogCapture log;
  // Only the log is checked from here on, since behaviour points to a destroyed object.
  EventMgr::Trigger<Ping>();
  EXPECT_TRUE(log.Contains("[Delegate] A listener was called after its object was destroyed"));
}

struct SharedListener : std::enable_shared_from_this<SharedListener> {
  // Static because the count is read after the listener itself has been freed.
  static inline int calls = 0;
  engine::Routine OnEnd(Ping*) {
    ++calls;
    return {};
  }
};

TEST_F(DelegateWithEngine, ASharedOwnedListenerFreedDuringARoutineRaiseIsSkipped) {
  using Quillmoor::Event::EventMgrCoroutine;
  SharedListener::calls = 0;
  auto doomed = std::make_shared<SharedListener>();
  // Higher priority runs first and lets go of the other listener's owner, the
  // way a card's death frees its buffs in the middle of the turn's end.
  std::function<engine::Routine(Ping*)> release = [&doomed](Ping*) -> engine::Routine {
    // doomed is the only owner, so this frees the object between two listeners of one raise.
    doomed.reset();
    return {};
  };
  EventMgrCoroutine::AddListener<Ping>(release, 1);
  EventMgrCoroutine::AddListener<Ping>(Bind<&SharedListener::OnEnd>(doomed.get()), 0);
  FramesToFinish(Start(EventMgrCoroutine::Trigger<Ping>()));
  EXPECT_EQ(SharedListener::calls, 0);

  // Kept alive, the same kind of listener is called as usual.
  SharedListener kept;
  auto owned = std::make_shared<SharedListener>();
  EventMgrCoroutine::AddListener<Ping>(Bind<&SharedListener::OnEnd>(owned.get()), 0);
  // kept lives on the stack and has no shared owner; that must not be taken for an owner that has
  // gone, so both listeners are called and the count is 2.
  EventMgrCoroutine::AddListener<Ping>(Bind<&SharedListener::OnEnd>(&kept), 0);
  FramesToFinish(Start(EventMgrCoroutine::Trigger<Ping>()));
  EXPECT_EQ(SharedListener::calls, 2);
}

}  // namespace
