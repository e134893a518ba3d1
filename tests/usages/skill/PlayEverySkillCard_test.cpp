// Every board, deck, sun and turn skill card played one after another on one
// board of plants and zombies, each aimed at the first target it offers, as a
// player would click it.
#include <gmock/gmock.h>

#include "support/LogCapture.h"
#include "usages/skill/SkillPlaySupport.h"

namespace skilltests {
namespace {

using T = CardType;

// Plays a fixed list of skill cards on one shared board, finding each target through the played
// card's own usage object instead of written coordinates. A card goes to the hand, is picked, and
// is clicked onto whichever cell FirstTarget finds, up to two times; then an open picker is
// answered and the effect runs out. Board, piles and hand carry over between cards, so an earlier
// card affects what a later one can aim at. Each play must leave no input handle, outline, line or
// error, and the listener count must end where it began.
class PlayEverySkillCardTest : public SkillPlayTest {
 protected:
  // The first cell the picked card accepts now, in cell order.
  CardGrid* FirstTarget(CardDriver* played) {
    usage::CardUsage* u = played->GetCard()->Usage();
    for (const auto& each : grid->grids) {
      CardGrid* cell = each.Get();
      CardDriver* on = cell->GetCardDriver();
      // Stays null for an empty cell or a card outside the Battle state, so the branches that aim
      // at cards skip it while those that aim at cells still judge it.
      Card* target = on && on->cardStateType == Game::Cards::CardStateType::Battle ? on->GetCard() : nullptr;
      if (auto* one = dynamic_cast<usage::UBase_HandleOneCard*>(u)) {
        if (target && one->IsTargetType(target)) return cell;
      } else if (auto* oneGrid = dynamic_cast<usage::UBase_HandleOneGrid*>(u)) {
        if (oneGrid->IsTargetGrid(cell)) return cell;
      } else if (auto* cardGrid = dynamic_cast<usage::UBase_HandleOneCardAndOneGrid*>(u)) {
        // At step 1 the cell must hold an accepted card; afterwards the cell itself is judged,
        // whether or not a card stands on it.
        if (cardGrid->selectStep == 1 ? target && cardGrid->IsTargetCard(target) : cardGrid->IsTargetGrid(cell))
          return cell;
      } else if (auto* two = dynamic_cast<usage::UBase_HandleTwoCards*>(u)) {
        // The second pick rules out the first card, which could otherwise be offered as its own
        // partner.
        const bool wanted = two->selectStep == 1
                                ? target && two->IsTargetTypeFirst(target)
                                : target && on != two->firstCardDriver.Get() && two->IsTargetTypeSecond(target);
        if (wanted) return cell;
      } else if (auto* placed = dynamic_cast<usage::Usage_Display*>(u)) {
        if (placed->IsPlantable(cell, played->GetCard())) return cell;
      }
    }
    return nullptr;
  }

  // Plays the card on its first targets; false when it offered none.
  bool PlayOnFirstTargets(T type) {
    CardDriver* played = ToHand(type);
    std::shared_ptr<Card> keep = played->CardPtr();
    // Cleared first so that each play starts from exactly 5 sun, whatever earlier cards gained or
    // spent.
    manager->ClearSunCount();
    manager->AddSunCount(5);
    Pick(played);
    // The display keeps the played card as its target while a pick is still owed, so a card of one
    // pick leaves the loop after one round.
    for (int pick = 0; pick < 2 && display->target.Get() == played; ++pick) {
      CardGrid* cell = FirstTarget(played);
      if (!cell) {
        ADD_FAILURE() << keep->cardData->CardName << " offers no target";
        return false;
      }
      ClickCell(cell->Row, cell->Col);
      StepSeconds(0.1f);
    }
    if (picker.open) {
      StepSeconds(0.3f);
      picker.Answer({picker.offered.front()});
    }
    // A card that ends the turn can lead into the battle state, whose sequence has no fixed length
    // here, so the wait is for idleness with a limit of 60 seconds.
    if (dynamic_cast<battle::StateBattle*>(Current())) {
      EXPECT_TRUE(StepUntilSequenceIdle(60.0f));
    } else {
      StepSeconds(2.5f);
    }
    // By the card: a drawn card's object may take the played one's place.
    EXPECT_EQ(hand->GetDriver(keep), nullptr) << keep->cardData->CardName << " was played";
    return true;
  }
};

TEST_F(PlayEverySkillCardTest, LeavesNoErrorNoHeldInputNoMarkAndNoListener) {
  testsupport::LogCapture log;
  Cell(2, 0)->gridType = GridType::UnPlantable;
  Cell(2, 4)->gridType = GridType::water;
  for (int col = 0; col < 4; ++col) Plant(col % 2 ? T::PeaShooter : T::Sunflower, 0, col);
  Plant(T::PeaShooter, 1, 1);
  Plant(T::NutsWall, 1, 2);
  Plant(T::NormalZombie, 3, 1, true);
  Plant(T::NormalZombie, 3, 2, true);
  Plant(T::BruteZombie, 4, 3, true);
  Plant(T::NormalZombie, 3, 4, true);
  Plant(T::Boss1, 4, 0, true);
  // RecycleProtocol accepts only a creature at 1 health, so without this it would offer no target.
  Cell(3, 4)->GetCardDriver()->GetCard()->cardData->SetHealth(1);
  SetDrawPile(std::vector<T>(12, T::PeaShooter));
  const size_t listeners = EventMgr::ListenerCount();

  // Both turn enders last, one in each of two turns.
  for (T type : {T::Advance,
                 T::BattlelineReconstruction,
                 T::SanYeCao,
                 T::Hypno,
                 T::Lawn,
                 T::Lotus,
                 T::LiWuHe,
                 T::MagicTrick,
                 T::TransferHandGlove,
                 T::Imitator,
                 T::Dissolve,
                 T::Harvest,
                 T::HeLieBian,
                 T::JuNengHuDun,
                 T::LuoyeGuiGen,
                 T::JunSi,
                 T::RecycleProtocol,
                 T::SunShovel,
                 T::UpRoot,
                 T::YuZhiBiLei,
                 T::PotentialAccumulation,
                 T::YangGuangTuYa}) {
    SCOPED_TRACE(Quillmoor::EnumToString(type));
    ASSERT_TRUE(PlayOnFirstTargets(type));
    EXPECT_TRUE(MyInput::HandleList().empty());
    EXPECT_TRUE(Outlined().empty());
    EXPECT_TRUE(ShownLines().empty());
    // The log is never emptied between cards, so one error also fails every later card; the first
    // trace names the card that caused it.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  }
  StepSeconds(1.0f);
  EXPECT_EQ(EventMgr::ListenerCount(), listeners);
  for (auto& [level, line] : log.Lines())
    if (level == engine::LogLevel::Error) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace skilltests
