// Every skill card that acts on board cards, played on a card of each side
// that it accepts, leaves nothing behind once its effect is over: no error, no
// held input handle, no target mark, and, once the board is cleared, no
// listener, routine or object more than before.
#include <gmock/gmock.h>

#include "battle/IBattleUIServices.h"
#include "engine/World.h"
#include "framework/event/EventMgrCoroutine.h"
#include "support/LogCapture.h"
#include "usages/skill/SkillCardPlaySupport.h"

namespace usagetests {
namespace {

// Confirms the first offered card at once.
class ConfirmingPicker : public battle::ICardPicker {
 public:
  int opened = 0;
  void OpenForSelection(const std::vector<battle::CardPtr>& cards, Confirm onConfirm, SortType, int, int,
                        const std::string&, bool, std::function<void()>) override {
    ++opened;
    onConfirm({cards.front()});
  }
};

const std::vector<CardType> kSkillCards{
    CardType::BaoTuan,       CardType::CapacityUp,   CardType::EclipseShower, CardType::FirstAid,
    CardType::GongFangJianBei, CardType::JiaoShui,   CardType::JiFa,          CardType::JinShiYan,
    CardType::Mirror,        CardType::Overload,     CardType::PoisonArmor,   CardType::ShellRecast,
    CardType::SniperRifle,   CardType::SunArmor,     CardType::WeiLiChaiFen,  CardType::BloodDrink,
    CardType::BloodFactor,   CardType::Buffer,       CardType::Burn,          CardType::Fusion,
    CardType::GuangHeGaiZao, CardType::HuanWu,       CardType::PCRZ,          CardType::PoisonCoat,
    CardType::PumpkinHead,   CardType::ShengGen,     CardType::YingZhiHua,    CardType::BloodForBlood,
    CardType::FleshImpact,   CardType::SunJudge,     CardType::MasterBall,    CardType::Rake,
    CardType::RouRuoZhanJi,  CardType::SonicBoom,    CardType::SunSlash,      CardType::Wither,
    CardType::YaoWuZhuShe,   CardType::ZheZhi,       CardType::Biohazard,     CardType::Catalyst,
    CardType::FreezeEvolution, CardType::IceClaw,    CardType::MetalPoison,   CardType::ThunderForce,
    CardType::ThunderStorm,  CardType::Thunder,      CardType::VenomTransfer,
};

class EverySkillCardTest : public SkillCardTest {
 protected:
  void SetUp() override {
    SkillCardTest::SetUp();
    picker_.emplace(&picker);
  }
  void TearDown() override {
    picker_.reset();
    SkillCardTest::TearDown();
  }
  // Friends and enemies with armour, poison and charge, so every filter finds a card.
  void SetBoard() {
    for (auto [row, col, enemy] : {std::tuple{0, 1, false}, {1, 2, false}, {4, 3, true}, {4, 1, true}}) {
      CardDriver* card = Plant(enemy ? CardType::NormalZombie : CardType::PeaShooter, row, col, enemy);
      Data(card).SetDefence(2);
      steps::AddLayers(card, "Venom", 2);
      steps::AddLayers(card, "Electricity", 2);
      if (!enemy) card->GetCard()->SkillManager()->AddCardSkill("BurnBlood", false);
    }
    Cell(1, 2)->GetCardDriver()->GetCard()->SkillManager()->RemoveAllBuff();
  }
  void ClearAll() {
    for (CardDriver* card : grid->GetAllCardDrivers()) card->StartDriverCoroutine(card->DestroySelf(false));
    for (const auto& card : hand->GetAllHandsCard())
      if (CardDriver* driver = card->GetDriver()) driver->StartDriverCoroutine(driver->DestroySelf(false));
    StepSeconds(2.0f);
  }
  // The first outlined card of the side, as "row,col"; empty when none.
  std::optional<std::pair<int, int>> OutlinedOf(bool enemy, std::optional<std::pair<int, int>> besides = {}) {
    for (CardDriver* driver : grid->GetAllCardDrivers())
      if (View(driver).dotted && Data(driver).IsEnemy == enemy &&
          (!besides || driver != Cell(besides->first, besides->second)->GetCardDriver())) {
        CardGrid* cell = driver->TargetGrid();
        return std::pair{cell->Row, cell->Col};
      }
    return std::nullopt;
  }

  ConfirmingPicker picker;

 private:
  std::optional<Quillmoor::ScopedService<battle::ICardPicker>> picker_;
};

TEST_F(EverySkillCardTest, EveryCardPlayedOnEachSideLeavesNothingBehind) {
  const size_t listeners = EventMgr::ListenerCount();
  const size_t routineListeners = Quillmoor::Event::EventMgrCoroutine::ListenerCount();
  const size_t objects = engine::World::ObjectCount();
  const size_t routines = engine::RoutineScheduler::LiveCount();
  testsupport::LogCapture log;
  int plays = 0;
  for (CardType type : kSkillCards) {
    for (bool enemySide : {false, true}) {
      SCOPED_TRACE(Quillmoor::EnumToString(type) + (enemySide ? " on an enemy" : " on a friend"));
      SetBoard();
      manager->AddSunCount(2);
      CardDriver* card = ToHand(type);
      played = card->CardPtr();
      Pick(card);
      auto first = OutlinedOf(enemySide);
      if (!first) {
        ClickCell(2, 0);  // no target here: back to the hand
        EXPECT_TRUE(PlayedInHand());
        ClearAll();
        continue;
      }
      ClickCell(first->first, first->second);
      if (display->target) {
        // A card of two picks: the second on the other side when it may be, else on the same.
        auto second = OutlinedOf(!enemySide, first);
        if (!second) second = OutlinedOf(enemySide, first);
        if (second) ClickCell(second->first, second->second);
      }
      EXPECT_FALSE(display->target || PlayedInHand()) << "played";
      ++plays;
      StepSeconds(3.0f);
      EXPECT_FALSE(Locked());
      EXPECT_TRUE(MyInput::HandleList().empty());
      EXPECT_TRUE(Outlined().empty());
      EXPECT_TRUE(ShownLines().empty());
      ClearAll();
    }
  }
  EXPECT_GE(plays, static_cast<int>(kSkillCards.size()));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  for (const auto& [level, line] : log.Lines())
    if (level == engine::LogLevel::Error) ADD_FAILURE() << line;
  EXPECT_EQ(EventMgr::ListenerCount(), listeners);
  EXPECT_EQ(Quillmoor::Event::EventMgrCoroutine::ListenerCount(), routineListeners);
  EXPECT_EQ(engine::World::ObjectCount(), objects);
  EXPECT_EQ(engine::RoutineScheduler::LiveCount(), routines);
}

}  // namespace
}  // namespace usagetests
