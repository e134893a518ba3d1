// The plants that carry the rarer skills, dealt to the bot of BattleBot.h on top
// of the starting deck on an authored lawn, with sun enough to lay them: each one
// stands on the board with its skill, and the battle plays on to its end without
// a fault.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/CardPileDisplayer.h"
#include "battle/DeckManager.h"
#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardFactory.h"
#include "cards/CardSkillManager.h"
#include "cards/config/ConfigLoader.h"
#include "framework/config/EnumNames.h"
#include "framework/event/EventDefine_Game.h"
#include "framework/event/EventMgr.h"
#include "game/BattleBotTest.h"

namespace {

namespace battle = Game::Scene::Battle;
using battlebot::BattleBotTest;
using Game::Cards::CardType;

TEST_F(BattleBotTest, ThePlantsWithTheRarerSkillsStandOnTheBoardWithThem) {
  struct Row {
    CardType card;
    const char* skill;
  };
  // A few at a time: the lawn holds the starting deck's plants too.
  const std::vector<std::vector<Row>> battles = {
      {{CardType::NerdShroom, "RenZhiPianCha"},
       {CardType::PoisonousPotato, "PoisonAccumulate"},
       {CardType::EscapeRoot, "Moveable"}},
      {{CardType::BoneShooter, "ArmorBreak"}, {CardType::IceShroom, "XuanFeng"}},
      {{CardType::Sans, "Fragile"}, {CardType::CrazyChomper, "BloodDrink"}},
      {{CardType::MachineGunShooter, "RepeatAttack"}}};
  for (const std::vector<Row>& rows : battles) {
    battlebot::BotBattle setup;
    setup.path = "BattleConfig/Court/Battle/court_weak_1";
    for (const Row& row : rows) setup.drawOrder.push_back(row.card);
    setup.beforeBattle = [&rows] {
      // Into the draw pile before the bot orders it, with the sun to lay them at once.
      Quillmoor::Event::EventMgr::AddListener<EventDefine_Game::BeforeDrawInitialCard>(
          [&rows](EventDefine_Game::BeforeDrawInitialCard*) {
            auto* deck = battle::DeckManager::Instance();
            if (!deck || !deck->drawPile) return;
            auto cards = deck->drawPile->GetCards();
            for (const Row& row : rows) cards.push_back(Game::Cards::CardFactory::CreateCard(row.card));
            deck->drawPile->InitPile(cards);
            if (auto* manager = battle::BattleManager::Instance()) manager->AddSunCount(20);
          },
          1);
    };
    std::set<std::string> seen;
    setup.afterFrame = [&rows, &seen] {
      auto* grid = battle::GridManager::Instance();
      if (!grid) return;
      for (Game::Cards::CardDriver* driver : grid->GetAllFriendCardDriver()) {
        const auto* card = driver ? driver->GetCard() : nullptr;
        if (!card || !card->cardData || !card->SkillManager()) continue;
        for (const Row& row : rows) {
          const auto skill = Game::Cards::ConfigLoader::FindSkillAsset(row.skill);
          if (card->cardData->CardType == row.card && skill && card->SkillManager()->IsContainsSkill(*skill))
            seen.insert(row.skill);
        }
      }
    };
    const battlebot::BotOutcome outcome = Play(setup);
    EXPECT_EQ(outcome.fault, "");
    EXPECT_TRUE(outcome.Ended()) << "still going after " << outcome.turns << " turns";
    for (const Row& row : rows)
      EXPECT_TRUE(seen.count(row.skill)) << Quillmoor::EnumToString(row.card) << " never stood on the board with "
                                         << row.skill;
  }
}

}  // namespace
