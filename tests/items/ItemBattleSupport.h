// Shared set-up of the item hook tests: the card-skill lawn (sun, deck, hand
// and a 5 x 5 grid over fixtures/card_skills), the real item logic classes, a
// battle whose sun the items can add to, and helpers to own an item with its
// flashes counted, to hit a card with a given attack and to read buff layers.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "cards/AttackData.h"
#include "cards/buffs/Buff_Buffer.h"
#include "cards/buffs/Buff_Buffer_Temp.h"
#include "cards/buffs/Buff_Electronic.h"
#include "cards/buffs/Buff_Ice.h"
#include "cards/buffs/Buff_Poisonous.h"
#include "cards/buffs/Buff_Power.h"
#include "cards/buffs/Buff_TempPower.h"
#include "cards/buffs/Buff_Thron.h"
#include "engine/Random.h"
#include "framework/config/EnumNames.h"
#include "items/ItemClassRegistration.h"
#include "items/PassiveItem.h"
#include "skills/CardSkillsSupport.h"

namespace itemtests {

using Game::Cards::AttackType;
using Game::Cards::Card;
using Game::Cards::CardDriver;
using Game::Cards::CardType;
using Game::ITEM::ItemType;
namespace Buff = Game::Cards::Buff;

// The battle manager's sun as the items reach it.
class SunBattle : public Game::Cards::ICardBattle {
 public:
  bool IsSunCountEnough(int) const override { return true; }
  void AddSunCount(int count) override {
    if (auto* sun = Game::Scene::Battle::SunManager::Instance()) sun->SetSun(sun->CurrentSunCount + count);
  }
  void AddSunCount(int count, const glm::vec3&) override { AddSunCount(count); }
  void AddTodoInTheNextTurnOfStart(std::function<void()>) override {}
};

class ItemBattleTest : public skilltests::CardSkillsTest {
 protected:
  void SetUp() override {
    CardSkillsTest::SetUp();
    Game::ITEM::RegisterItemClasses();
  }
  void TearDown() override {
    Disown();
    CardSkillsTest::TearDown();
  }

  // The item's logic built as a gain builds it, its flashes counted.
  Game::ITEM::PassiveItem& Own(ItemType type) {
    auto item = std::make_shared<Game::ITEM::PassiveItem>();
    item->type = type;
    EXPECT_TRUE(item->InitLogic("Item_" + Quillmoor::EnumToString(type)));
    item->TriggerEffectEvent->Add([this] { ++flashes; });
    owned_.push_back(item);
    return *item;
  }
  void Disown() {
    for (auto& item : owned_) item->OnRemove();
    owned_.clear();
    flashes = 0;
  }
  // Clears the lawn and the items between the rows of a table.
  void Fresh() {
    Disown();
    grid->CleanAllCards();
    StepSeconds(1.0f);
    sun->SetSun(0);
  }

  static std::shared_ptr<AttackData> Attack(AttackType type, int damage, CardDriver* attacker = nullptr) {
    auto attack = std::make_shared<AttackData>();
    attack->attackType = type;
    attack->Damage = damage;
    attack->attacker = attacker;
    return attack;
  }
  void Hit(CardDriver* target, AttackType type, int damage, CardDriver* attacker = nullptr) {
    target->Hurt(Attack(type, damage, attacker));
    StepSeconds(1.5f);
  }
  template <class B>
  static int Layers(CardDriver* driver) {
    return driver ? Skills(driver).GetbuffLayer<B>() : 0;
  }
  // A card object of the player's skill class, to strike with.
  CardDriver* SkillCaster(int row, int col) {
    CardDriver* caster = Place(CardType::NutsWall, row, col, false);
    Data(caster).CardClass = Game::Cards::CardClass::Skill;
    return caster;
  }

  int flashes = 0;
  SunBattle sunBattle;
  Quillmoor::ScopedService<Game::Cards::ICardBattle> sunService{&sunBattle};

 private:
  std::vector<std::shared_ptr<Game::ITEM::PassiveItem>> owned_;
};

}  // namespace itemtests
