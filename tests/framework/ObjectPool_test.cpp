/*
 * Covers object pooling, shuffling, manager registration and timed destruction. The pool files
 * objects by name: GetObject reuses one pushed earlier or makes a new one, and PushObject
 * deactivates it and stores it. The manager tests depend on when a component becomes active, and
 * the timing test on how much time each Step takes.
 */
#include "framework/ObjectPool.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "framework/BaseMonoManager.h"
#include "framework/ListExtensions.h"
#include "framework/TimeKill.h"
#include "support/EngineFixture.h"

using namespace Quillmoor;

namespace {

class ObjectPoolTest : public testsupport::EngineTest {
 protected:
  // The second name is the one that counts for the pool: "Coin" gives the holder "CoinPool".
  engine::Template coin{"Props/Coin", "Coin", [](engine::GameObject&) {}};
};

TEST_F(ObjectPoolTest, EmptyPoolMakesObjectsUnderTheirHolder) {
  engine::GameObject* a = ObjectPool::Instance().GetObject(coin);
  engine::GameObject* b = ObjectPool::Instance().GetObject(coin);
  ASSERT_NE(a, b);
  for (engine::GameObject* o : {a, b}) {
    EXPECT_TRUE(o->activeSelf());
    engine::Transform* holder = o->transform().parent();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->gameObject()->name(), "CoinPool");
    ASSERT_NE(holder->parent(), nullptr);
    EXPECT_EQ(holder->parent()->gameObject()->name(), "ObjectPool");
  }
  ObjectPool::Instance().PushObject(a);
  EXPECT_FALSE(a->activeSelf());
  // b is still in use, so a is the only stored coin and has to come back, active again.
  EXPECT_EQ(ObjectPool::Instance().GetObject(coin), a);
  EXPECT_TRUE(a->activeSelf());
}

TEST_F(ObjectPoolTest, ClonesGoBackUnderTheTemplateName) {
  // This object was never made by the pool. Without its "(Clone)" suffix the name is "Coin", which
  // is enough to file it with the coins.
  engine::GameObject* loose = engine::GameObject::Create("Coin(Clone)");
  ObjectPool::Instance().GetObject(coin);  // makes the root
  ObjectPool::Instance().PushObject(loose);
  EXPECT_EQ(ObjectPool::Instance().GetObject(coin), loose);
}

TEST_F(ObjectPoolTest, ObjectDestroyedWhilePooledIsNeverHandedOut) {
  engine::GameObject* a = ObjectPool::Instance().GetObject(coin);
  ObjectPool::Instance().PushObject(a);
  engine::Destroy(a);
  // Destruction takes effect during this step, while the pool still has the object stored. The
  // next GetObject must pass over it and make a new one.
  Step();
  engine::GameObject* b = ObjectPool::Instance().GetObject(coin);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->activeSelf());
  EXPECT_FALSE(b->IsDestroyRequested());
}

TEST(ListExtensions, ShortListsDrawNothingAndLongOnesKeepTheirElements) {
  std::vector<int> empty, one{7};
  // The counters run on across tests, so only differences are compared.
  const auto before = ListExtensions::DrawCount();
  const auto sharedBefore = engine::Random::DrawCount();
  ListExtensions::Shuffle(empty);
  ListExtensions::Shuffle(one);
  EXPECT_EQ(ListExtensions::DrawCount(), before);
  EXPECT_EQ(one, std::vector<int>{7});
  std::vector<int> many{1, 2, 3, 4, 5, 6};
  ListExtensions::Shuffle(many);
  // Six elements take five draws, as the last one left has nothing to swap with.
  EXPECT_EQ(ListExtensions::DrawCount(), before + 5);
  EXPECT_EQ(engine::Random::DrawCount(), sharedBefore) << "the shared generator is not touched";
  // The shuffled order is random, so sorting it shows that nothing was lost or doubled.
  std::sort(many.begin(), many.end());
  EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// Passing itself as the argument gives Radio an Instance of its own.
struct Radio : BaseMonoManager<Radio> {};

class SingletonTest : public testsupport::EngineTest {};

TEST_F(SingletonTest, ReplaceFlagDecidesWhichManagerIsRegistered) {
  auto* first = engine::GameObject::Create("a")->AddComponent<Radio>();
  EXPECT_EQ(Radio::Instance(), first);
  engine::GameObject* keep = engine::GameObject::Create("b");
  // Keeps the component from registering when it is added, so the flag can be cleared first. An
  // active object would have replaced the first manager straight away, as the third does below.
  keep->SetActive(false);
  auto* second = keep->AddComponent<Radio>();
  second->ShouldReplaceOnReloadScene = false;
  keep->SetActive(true);
  EXPECT_EQ(Radio::Instance(), first);
  auto* third = engine::GameObject::Create("c")->AddComponent<Radio>();
  EXPECT_EQ(Radio::Instance(), third);
  engine::Destroy(third->gameObject());
  Step();
  // The earlier managers still exist, but none of them steps in when the registered one is
  // destroyed.
  EXPECT_EQ(Radio::Instance(), nullptr);
}

TEST_F(SingletonTest, TimeKillWithZeroDestroysOnTheFirstFrameThatTakesTime) {
  auto* kill = engine::GameObject::Create("spark")->AddComponent<TimeKill>();
  // A Ref turns false once its object is destroyed, whereas the raw pointer could no longer be
  // used.
  engine::Ref<engine::GameObject> spark(kill->gameObject());
  // A frame of zero length doesn't use up the wait, even though the wait itself is zero.
  Step(0.0f);
  EXPECT_TRUE(spark);
  Step(0.0f);
  EXPECT_TRUE(spark);
  Step(kFrame);
  EXPECT_FALSE(spark);
}

}  // namespace
