// Shared set-up of the skill card tests: the battle of the card-play tests
// over the content set in fixtures/skill_play (plants, zombies of each rarity,
// the boss, and one skill card for every board, deck, sun and turn usage, with
// the game's real usage classes), a card picker the test answers, and a table
// runner: a case lays out the board, the cell kinds and the draw pile, puts the
// skill card in the hand, plays it with the scripted mouse (a click on the hand
// card, then a click on each cell in turn) and compares the board, the piles
// and the sun once the play has settled.
#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/IBattleUIServices.h"
#include "battle/states/StateBattle.h"
#include "cards/CardSkillManager.h"
#include "cards/buffs/CardBuff.h"
#include "usages/UsagePlaySupport.h"

namespace skilltests {

using Game::Cards::GridType;
using usagetests::Card;
using usagetests::CardDriver;
using usagetests::CardGrid;
using usagetests::CardType;
using usagetests::CellName;
using usagetests::EventMgr;
using usagetests::Msg;
namespace usage = Game::Cards::Usage;
namespace battle = Game::Scene::Battle;

// The one card picker, answered by the test.
class TestPicker : public battle::ICardPicker {
 public:
  std::vector<CardPtr> offered;
  std::string hint;
  SortType sortType = SortType::Default;
  int minSelect = -1, maxSelect = -1, openings = 0;
  bool allowManualCancel = true;
  bool open = false;

  void OpenForSelection(const std::vector<CardPtr>& cards, Confirm onConfirm, SortType sort, int minPick, int maxPick,
                        const std::string& text, bool manualCancel, std::function<void()> onCancel) override {
    offered = cards;
    confirm_ = std::move(onConfirm);
    cancel_ = std::move(onCancel);
    sortType = sort;
    minSelect = minPick;
    maxSelect = maxPick;
    hint = text;
    allowManualCancel = manualCancel;
    open = true;
    ++openings;
  }
  bool IsOpen() const override { return open; }

  void Answer(const std::vector<CardPtr>& picks) {
    open = false;
    if (auto confirm = std::exchange(confirm_, nullptr)) confirm(picks);
  }
  // Closed without a pick and without telling anyone, as a forced close does.
  void CloseSilently() {
    open = false;
    confirm_ = nullptr;
    cancel_ = nullptr;
  }

 private:
  Confirm confirm_;
  std::function<void()> cancel_;
};

struct Piece {
  CardType type;
  int row = 0, col = 0;
  bool enemy = false;
};
struct Kind {
  int row = 0, col = 0;
  GridType kind = GridType::lawn;
};

class SkillPlayTest;

// One play of a skill card: what is set up, what is clicked, what it leaves.
struct SkillCase {
  const char* name = "";
  CardType played = CardType::NULL_;
  std::vector<Piece> board;
  std::vector<std::pair<int, int>> clicks;
  std::vector<Kind> kinds = {};
  // The last is drawn first.
  std::vector<CardType> drawPile = {};
  std::function<void(SkillPlayTest&)> prepare = nullptr;
  int sunIn = 5;
  // The board in cell order: "row,col name", "敌" for an enemy, "甲n" for
  // armour, "攻n" for an attack above the authored one, and each buff with its layers.
  std::vector<std::string> boardOut;
  // Every hand card, the played one included when it came back.
  std::vector<std::string> handOut = {};
  // Top (next drawn) first.
  std::vector<std::string> drawOut = {};
  int sunOut = 4;
  // Every cell that is not lawn, as "row,col kind".
  std::vector<std::string> kindsOut = {};
  bool endsTurn = false;
  // What else the case shows, looked at after the rest.
  std::function<void(SkillPlayTest&)> verify = nullptr;
};

inline std::ostream& operator<<(std::ostream& out, const SkillCase& c) { return out << c.name; }

class SkillPlayTest : public usagetests::UsagePlayTest {
 protected:
  const char* ContentSet() const override { return "skill_play"; }

  void SetUp() override {
    usagetests::UsagePlayTest::SetUp();
    pickerService_.emplace(&picker);
    // Every cell lawn: the cases set the kinds they are about.
    for (const auto& cell : grid->grids) cell->gridType = GridType::lawn;
  }
  void TearDown() override {
    pickerService_.reset();
    usagetests::UsagePlayTest::TearDown();
  }

  // What the cases' own set-up and checks reach.
 public:
  using battletests::BattleEconomyTest::deck;
  using battletests::BattleEconomyTest::grid;
  using battletests::BattleEconomyTest::hand;
  using battletests::BattleStatesTest::manager;
  using usagetests::UsagePlayTest::Cell;
  using usagetests::UsagePlayTest::Plant;
  using usagetests::UsagePlayTest::Sun;
  using usagetests::UsagePlayTest::ToHand;

  static std::string NameOf(const Card& card) { return card.cardData->CardName; }
  static std::string Names(const std::vector<std::shared_ptr<Card>>& cards) {
    std::string joined;
    for (const auto& card : cards) joined += (joined.empty() ? "" : " ") + NameOf(*card);
    return joined;
  }

  std::vector<std::string> BoardNow() const {
    std::vector<std::string> cards;
    for (const auto& cell : grid->grids) {
      CardDriver* driver = cell->GetCardDriver();
      if (!driver || !driver->GetCard()) continue;
      const auto& data = *driver->GetCard()->cardData;
      std::string line = CellName(cell.Get()) + " " + data.CardName;
      if (data.IsEnemy) line += " 敌";
      if (data.Defence() > 0) line += " 甲" + std::to_string(data.Defence());
      const auto config = driver->GetCard()->Config();
      if (config && data.ActualDamage > config->StartAttackDamage) line += " 攻" + std::to_string(data.ActualDamage);
      for (const auto& skill : driver->GetCard()->SkillManager()->GetSkillList()) {
        auto* buff = dynamic_cast<Game::Cards::Buff::CardBuff*>(skill.get());
        if (!buff || buff->Layer() <= 0) continue;
        std::string name = skill->ClassName();
        name = name.substr(name.find_last_of('.') + 1);
        line += " " + name + "x" + std::to_string(buff->Layer());
      }
      cards.push_back(line);
    }
    return cards;
  }
  std::vector<std::string> HandNow() const {
    std::vector<std::string> names;
    for (const auto& card : hand->GetAllHandsCard()) names.push_back(NameOf(*card));
    return names;
  }
  std::vector<std::string> DrawNow() const {
    std::vector<std::string> names;
    auto cards = deck->drawPile->GetCards();
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) names.push_back(NameOf(**it));
    return names;
  }
  std::vector<std::string> KindsNow() const {
    std::vector<std::string> kinds;
    for (const auto& cell : grid->grids)
      if (cell->gridType != GridType::lawn)
        kinds.push_back(CellName(cell.Get()) + " " + Quillmoor::EnumToString(cell->gridType));
    return kinds;
  }

  // Whether a card of the type may be planted on the cell now.
  bool PlantableFor(CardType type, int row, int col) {
    auto card = Make(type);
    auto* placement = dynamic_cast<usage::Usage_Display*>(card->Usage());
    return placement && placement->IsPlantable(Cell(row, col), card.get());
  }

  void SetDrawPile(const std::vector<CardType>& types) {
    deck->drawPile->Clear();
    for (CardType type : types) deck->drawPile->PushCardFromBottom(Make(type));
  }

  // Lays the case out and plays its card; the played card's driver.
  CardDriver* Play(const SkillCase& c) {
    for (const Kind& kind : c.kinds) Cell(kind.row, kind.col)->gridType = kind.kind;
    for (const Piece& piece : c.board) Plant(piece.type, piece.row, piece.col, piece.enemy);
    SetDrawPile(c.drawPile);
    if (c.prepare) c.prepare(*this);
    CardDriver* played = ToHand(c.played);
    manager->ClearSunCount();
    manager->AddSunCount(c.sunIn);
    Pick(played);
    for (auto [row, col] : c.clicks) {
      ClickCell(row, col);
      StepSeconds(0.1f);
    }
    return played;
  }

  void Check(const SkillCase& c) {
    EXPECT_EQ(BoardNow(), c.boardOut);
    EXPECT_EQ(HandNow(), c.handOut);
    EXPECT_EQ(DrawNow(), c.drawOut);
    // A turn's end moves the sun and the input on; the phase's own business.
    if (!c.endsTurn) {
      EXPECT_EQ(Sun(), c.sunOut);
    }
    EXPECT_EQ(KindsNow(), c.kindsOut);
    EXPECT_EQ(dynamic_cast<battle::StateBattle*>(Current()) != nullptr, c.endsTurn);
    if (c.verify) c.verify(*this);
  }

  // Plays the case, waits for it to settle and checks what it left. A play
  // that ends the turn is looked at as soon as the turn has ended.
  void Run(const SkillCase& c) {
    Play(c);
    if (c.endsTurn) StepFrames(3);
    else StepSeconds(2.5f);
    Check(c);
    if (!c.endsTurn) {
      EXPECT_TRUE(MyInput::HandleList().empty()) << "the input gate is given back";
    }
  }

  TestPicker picker;

 private:
  std::optional<Quillmoor::ScopedService<battle::ICardPicker>> pickerService_;
};

}  // namespace skilltests
