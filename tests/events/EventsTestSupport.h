// Shared set-up of the random-event tests: a small run (money, health, maximum
// health, a deck, items) registered as the events' run and as the battle's
// player, an event window that records what it was asked, and the content set
// with the test scripts.
#pragma once
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/CardInventory.h"
#include "battle/IBattlePlayer.h"
#include "cards/CardFactory.h"
#include "cards/CardsTestSupport.h"
#include "cards/state/GameGloabalState.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "events/gameevent/GameEventMgr.h"
#include "events/gameevent/IEventRun.h"
#include "events/gameevent/IGameEventPanel.h"
#include "framework/Service.h"
#include "framework/input/MyInput.h"
#include "cards/CardClassRegistration.h"
#include "skills/SkillsSubsystem.h"
#include "support/EngineFixture.h"
#include "usages/UsagesSubsystem.h"

namespace eventtests {

using Game::Cards::CardType;
using Game::GameEvent::GameEventMgr;
using Game::GameEvent::LuaEventOptionData;
using Game::GameEvent::LuaGameEventData;
using Game::ITEM::ItemType;

// Keeps its state in public fields that a test may write directly. Such a write skips the clamping
// and the notice count that the overridden setters apply.
class SmallRun : public Game::GameEvent::IEventRun, public Game::Scene::Battle::IBattlePlayer {
 public:
  bool present = true;
  int money = 100;
  int health = 30;
  int baseMaxHealth = 40;
  // Raised by SetMoney, SetHealth and SetBaseMaxHealth, and by CostMoney because it goes through
  // SetMoney. GainMoney changes the money without raising it.
  int notices = 0;
  std::vector<ItemType> items;
  Game::Scene::Battle::CardInventory inventory;

  bool HasPlayer() const override { return present; }
  int Money() const override { return money; }
  void CostMoney(int amount) override { SetMoney(money - amount); }
  void SetMoney(int value) override {
    money = value;
    ++notices;
  }
  void GainMoney(int amount) override { money += amount; }
  int Health() const override { return health; }
  void SetHealth(int value) override {
    // MaxHealth is at least 1, so the upper bound cannot fall below the lower one, which
    // std::clamp requires.
    health = std::clamp(value, 0, MaxHealth());
    ++notices;
  }
  int MaxHealth() const override {
    // A multiplier below 2 counts as 1, so a zero cannot wipe out the maximum: base 40 gives 40 at
    // 0 or 1, and 80 at 2.
    const int m = Game::ITEM::GameGloabalState::PlayerMaxHealthMultiplier;
    return std::max(1, baseMaxHealth * (m >= 2 ? m : 1));
  }
  int BaseMaxHealth() const override { return baseMaxHealth; }
  void SetBaseMaxHealth(int base) override {
    baseMaxHealth = std::max(1, base);
    // Health follows the maximum down but not up: with no multiplier, health 30 and a new base of
    // 20 leave 20, and a later base of 50 still leaves 20.
    health = std::min(health, MaxHealth());
    ++notices;
  }
  Game::Scene::Battle::CardInventory* Inventory() override { return &inventory; }
  const Game::Scene::Battle::CardInventory::Records* SavedDeck() const override { return &inventory.CardList; }
  bool AddItem(ItemType item) override {
    if (std::find(items.begin(), items.end(), item) != items.end()) return false;
    items.push_back(item);
    return true;
  }
  Game::Scene::Battle::CardInventory* GetPlayerCardInventory() override { return &inventory; }

  void Deal(std::initializer_list<CardType> types) {
    for (CardType type : types) inventory.CardList.push_back(Game::Cards::CardFactory::CreateCardData(type));
  }

 private:
  // These two stand after the data members, so the fields and the inventory exist before the
  // object is registered and are destroyed after the registrations end.
  Quillmoor::ScopedService<Game::GameEvent::IEventRun> asEventRun_{this};
  Quillmoor::ScopedService<Game::Scene::Battle::IBattlePlayer> asBattlePlayer_{this};
};

class RecordingPanel : public Game::GameEvent::IGameEventPanel {
 public:
  std::vector<LuaGameEventData> shown;
  bool open = false;
  int closes = 0;
  struct Simple {
    std::string title, description, sprite, button;
  };
  std::vector<Simple> simple;

  void Display(const LuaGameEventData& data) override {
    shown.push_back(data);
    open = true;
  }
  void ClosePanel() override {
    open = false;
    ++closes;
  }
  // The callback is dropped, so a test that shows a simple window cannot expect it to run.
  void DisplaySimple(const std::string& title, const std::string& description, const std::string& sprite,
                     const std::string& button, std::function<void()>) override {
    simple.push_back({title, description, sprite, button});
    open = true;
  }
  const LuaGameEventData& Last() const { return shown.back(); }
  // Searches the latest display, which must exist because back() on an empty vector is undefined.
  // The pointer leads into shown, and the next Display may move those records.
  const LuaEventOptionData* Option(const std::string& id) const {
    for (const auto& option : shown.back().Options)
      if (option.OptionId == id) return &option;
    return nullptr;
  }
};

class EventsTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Game::Cards::RegisterCardClasses();
    Game::Cards::Skill::RegisterSubsystem();
    Game::Cards::Usage::RegisterSubsystem();
    cardtests::UseContentSet("game_events");
    MyInput::CLear();
    engine::World::BeginBatch();
    manager = engine::GameObject::Create("GameEventMgr")->AddComponent<GameEventMgr>();
    engine::World::EndBatch();
    manager->panel = &panel;
    // Bounds how long a script may run, so that an endless loop in a fixture ends as a logged
    // error instead of hanging the test.
    manager->scriptLimits.instructions = 2'000'000;
  }

  // Uses the test script tests/fixtures/game_events/Lua/<name>.lua.
  void UseScript(const std::string& name) { manager->luaConfigResourcePath = "Lua/" + name; }

  // Presses the option as the window would: runs it, then closes the window
  // when the option asks for it and nothing was refreshed.
  bool Press(const std::string& optionId) {
    const LuaEventOptionData* option = panel.Option(optionId);
    EXPECT_NE(option, nullptr) << optionId;
    // An unknown id has already failed the test above. The early return avoids a null dereference,
    // and a caller that expects false still sees the failure.
    if (!option) return false;
    // A refresh calls Display while the option runs, and the push into shown can free the record
    // the pointer leads to. The copy stays valid for the call and for the check after it.
    const LuaEventOptionData copy = *option;
    const bool ok = manager->ExecuteLuaOption(&copy);
    if (ok && copy.closePanelAfterSelect && !manager->LastLuaOptionRequestedRefresh()) panel.ClosePanel();
    return ok;
  }

  // Runs a snippet in the manager's script state (after the script is loaded).
  engine::script::LuaCallResult Lua(const std::string& text) {
    return manager->LuaEnv()->Run(text, "test.lua");
  }

  RecordingPanel panel;
  GameEventMgr* manager = nullptr;
};

}  // namespace eventtests
