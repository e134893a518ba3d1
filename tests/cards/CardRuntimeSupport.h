// Shared set-up of the runtime card tests: stand-in skill classes that record
// their hooks, a skill that listens to a global message, a recording usage, the
// real buff classes, and the small content set in fixtures/cards_runtime with a
// game manager to host next-frame work.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/CardClassRegistration.h"
#include "cards/CardFactory.h"
#include "cards/CardSkillBase.h"
#include "cards/CardSkillManager.h"
#include "cards/CardUsage.h"
#include "cards/CardUtils.h"
#include "cards/CardsTestSupport.h"
#include "cards/config/ConfigLoader.h"
#include "cards/state/GameGloabalState.h"
#include "engine/ClassRegistry.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "framework/GameManager.h"
#include "framework/event/EventMgr.h"
#include "framework/event/GameEventMessage.h"
#include "support/EngineFixture.h"

namespace cardtests {

using Game::Cards::Card;
using Game::Cards::CardDriver;

// A static inside an inline function gives one log for the whole program, so it outlives a single
// test and is cleared in `SetUp`.
inline std::vector<std::string>& HookLog() {
  static std::vector<std::string> log;
  return log;
}

// Distinct driver identities; the cards code only compares and hands them on.
inline CardDriver* FakeDriver(int n) {
  // The addresses of these eight bytes serve as drivers, so `n` must lie between 0 and 7. No
  // driver object exists behind them, and calling a method on one would be undefined behaviour.
  static char slots[8];
  return reinterpret_cast<CardDriver*>(&slots[n]);
}
inline std::string DriverName(CardDriver* driver) {
  // A null driver, or one not made by `FakeDriver`, ends up as "none".
  for (int i = 0; i < 8; ++i)
    if (driver == FakeDriver(i)) return "d" + std::to_string(i);
  return "none";
}

// "Game.Cards.Skill.CS_Attack" becomes "CS_Attack". Without a dot the search gives `npos`, adding
// 1 wraps to 0, and the whole name is kept.
inline std::string ShortName(const std::string& fullName) { return fullName.substr(fullName.find_last_of('.') + 1); }

// The number makes each registration a C++ type of its own, so that typed calls such as
// `RemoveSkill<RecordingSkill<6>>` can pick out one skill.
template <int N>
class RecordingSkill : public Game::Cards::Skill::CardSkillBase {
 public:
  void OnAdd() override { HookLog().push_back("add " + ShortName(ClassName())); }
  void OnRemove() override { HookLog().push_back("remove " + ShortName(ClassName())); }
  void OnDriverBind(CardDriver* driver) override {
    // Logs the driver passed in and the one the card holds at that moment, which shows whether the
    // card stored its driver before it called the hook.
    HookLog().push_back("bind " + ShortName(ClassName()) + " " + DriverName(driver) + " stored " +
                        DriverName(card->GetDriver()));
  }
  void OnDriverDisBind(CardDriver* driver) override {
    HookLog().push_back("unbind " + ShortName(ClassName()) + " " + DriverName(driver));
  }
};

// Subscribes to a global message while it is on a card.
class GlobalListenerSkill : public Game::Cards::Skill::CardSkillBase {
 public:
  using Used = Game::Events::GameEvent::GameEventMessage::OnCardUsed;
  void OnAdd() override { Quillmoor::Event::EventMgr::AddListener<Used>(Quillmoor::Bind<&GlobalListenerSkill::Hear>(this)); }
  void OnRemove() override {
    // Binds the method and object anew instead of keeping the first delegate, so removal depends
    // on both binds being seen as equal.
    Quillmoor::Event::EventMgr::RemoveListener<Used>(Quillmoor::Bind<&GlobalListenerSkill::Hear>(this));
  }
  void Hear(Used*) { ++heard; }
  // Shared by all instances, so it can still be read after the skill and its card are gone.
  static inline int heard = 0;
};

class RecordingUsage : public Game::Cards::Usage::CardUsage {
 public:
  void SetDriver(CardDriver* driver) override {
    HookLog().push_back("usage " + DriverName(driver));
    // Passed on to the base class, so that recording does not replace the normal handling of the
    // driver.
    CardUsage::SetDriver(driver);
  }
};

class CardRuntimeTest : public testsupport::EngineTest {
 protected:
  template <class T>
  static void RegisterSkill(const std::string& name, const std::string& base = "") {
    // Adds the namespace to both names. An empty base stays empty instead of turning into a bare
    // prefix.
    engine::ClassRegistry::Register<T, Game::Cards::Skill::CardSkillBase>("Game.Cards.Skill." + name,
                                                                          base.empty() ? "" : "Game.Cards.Skill." + base);
  }

  void SetUp() override {
    EngineTest::SetUp();
    RegisterSkill<RecordingSkill<0>>("CS_Attack");
    RegisterSkill<RecordingSkill<1>>("TAG_AttackRange");
    RegisterSkill<RecordingSkill<2>>("TAG_Inherit");
    RegisterSkill<RecordingSkill<3>>("TAG_NoLawnPlanting");
    RegisterSkill<RecordingSkill<4>>("CS_Deal");
    RegisterSkill<RecordingSkill<5>>("CS_Foo");
    RegisterSkill<RecordingSkill<6>>("CS_Echo");
    RegisterSkill<RecordingSkill<7>>("CS_SelfRef");
    RegisterSkill<RecordingSkill<8>>("CS_RingA");
    RegisterSkill<RecordingSkill<9>>("CS_RingB");
    RegisterSkill<RecordingSkill<10>>("CS_Mentions");
    RegisterSkill<RecordingSkill<11>>("CS_SummonListener");
    // The C++ types are unrelated here. That this skill counts as a kind of `CS_Attack` comes from
    // the base name given to the registry.
    RegisterSkill<RecordingSkill<12>>("CS_StrongAttack", "CS_Attack");
    RegisterSkill<GlobalListenerSkill>("CS_Listener");
    Game::Cards::RegisterCardClasses();
    engine::ClassRegistry::Register<RecordingUsage, Game::Cards::Usage::CardUsage>("Game.Cards.Usage.Usage_Display");
    engine::ClassRegistry::Register<Game::Cards::Usage::CardUsage, Game::Cards::Usage::CardUsage>(
        "Game.Cards.Usage.Usage_Slash");

    // The asset root is shared by the whole process, so it has to be saved before the content set
    // replaces it; `TearDown` puts it back.
    previousRoot_ = engine::Paths::AssetRoot();
    cardtests::UseContentSet("cards_runtime");
    Game::Cards::CardUtils::ResetColorSetting();
    engine::GameObject::Create("GameManager")->AddComponent<Quillmoor::GameManager>();
    // The log and the counter are static, so entries from an earlier test would otherwise show up
    // in this one.
    HookLog().clear();
    GlobalListenerSkill::heard = 0;
  }

  void TearDown() override {
    engine::Paths::SetAssetRoot(previousRoot_);
    EngineTest::TearDown();
  }

  static std::shared_ptr<Card> Make(Game::Cards::CardType type, bool isEnemy = false) {
    return Game::Cards::CardFactory::CreateCard(type, isEnemy);
  }

  // Names in the manager's own order, including skills the card holds without a saved entry, such
  // as `AttackRange`.
  static std::vector<std::string> HeldNames(const Card& card) {
    std::vector<std::string> names;
    for (const auto& skill : card.SkillManager()->GetSkillList()) names.push_back(skill->SkillSO->name);
    return names;
  }
  // Writes each saved entry as name and layer, for example "Power:5". Comparing this with
  // `HeldNames` shows where the record and the live skills differ.
  static std::vector<std::string> SavedNames(const Card& card) {
    std::vector<std::string> names;
    for (const auto& entry : card.cardData->SkillEntries) names.push_back(entry.soName + ":" + std::to_string(entry.layer));
    return names;
  }

  std::filesystem::path previousRoot_;
};

}  // namespace cardtests
