// Shared set-up of the tests of the skill cards that act on board cards: the
// battle of the usage-play tests over the fixtures/skill_usages content set
// (the real buffs, the skill cards with their usage assets), stand-ins under the
// names of the skills the cards grant, and card views that tell the flash
// colours apart. Every play goes through the scripted mouse: a click on the
// hand card, then a click on the cell of the card aimed at.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "cards/CardData.h"
#include "cards/buffs/CardBuff.h"
#include "usages/UsagePlaySupport.h"
#include "usages/skill/SunSlashEffect.h"
#include "usages/skill/TargetSteps.h"

namespace usagetests {

namespace steps = Game::Cards::Usage::TargetSteps;

// A granted skill: a plain skill of its own class per name.
template <int N>
class GrantedSkill : public Game::Cards::Skill::CardSkillBase {};

// Names the flash colours the skill cards use.
class ColourView : public OutlineView {
 public:
  void Flash(const engine::Color& c, float, float, float) override {
    if (c == steps::White)
      effects.push_back("flash white");
    else if (c == steps::Red)
      effects.push_back("flash red");
    else if (c.r > 0.7f && c.r < 0.72f && c.g > 0.17f && c.g < 0.19f)
      effects.push_back("flash poison");
    else
      effects.push_back("flash other");
  }
};

class SkillCardTest : public UsagePlayTest {
 protected:
  const char* ContentSet() const override { return "skill_usages"; }

  void RegisterContentClasses() override {
    RegisterSkill<GrantedSkill<1>>("CS_BloodDrink");
    RegisterSkill<GrantedSkill<2>>("CS_BurnBlood");
    RegisterSkill<GrantedSkill<3>>("CS_GenerateSun");
    RegisterSkill<GrantedSkill<4>>("CS_RenZhiPianCha");
    RegisterSkill<GrantedSkill<5>>("CS_Attack_Poisonous");
  }

  void SetUp() override {
    UsagePlayTest::SetUp();
    Game::Cards::Usage::SunSlashEffect::Register();
    engine::Templates::Register("Card", &BuildPlayCard<ColourView>);
    manager->AddSunCount(20);
  }

  static Game::Cards::CardData& Data(CardDriver* driver) { return *driver->GetCard()->cardData; }
  // The layers of the buff the card holds under that asset name; 0 without it.
  static int Layers(CardDriver* driver, const std::string& buffName) {
    if (!driver || !driver->GetCard()) return 0;
    for (const auto& held : driver->GetCard()->SkillManager()->GetSkillDic())
      if (held->SkillSO && held->SkillSO->name == buffName)
        if (auto* buff = dynamic_cast<Game::Cards::Buff::CardBuff*>(held.get())) return buff->Layer();
    return 0;
  }
  static bool Has(CardDriver* driver, const std::string& assetName) {
    if (!driver || !driver->GetCard()) return false;
    const auto& held = driver->GetCard()->SkillManager()->GetSkillDic();
    return std::any_of(held.begin(), held.end(),
                       [&](const auto& skill) { return skill->SkillSO && skill->SkillSO->name == assetName; });
  }
  static const std::vector<std::string>& Effects(CardDriver* driver) { return View(driver).effects; }
  static int Count(CardDriver* driver, const std::string& effect) {
    const auto& seen = Effects(driver);
    return static_cast<int>(std::count(seen.begin(), seen.end(), effect));
  }
  static void ClearEffects(const std::vector<CardDriver*>& drivers) {
    for (CardDriver* driver : drivers)
      if (driver) View(driver).effects.clear();
  }
  // An effect holds an input handle ("LOCK", or the two-card base's own) while it runs.
  static bool Locked() { return !MyInput::HandleList().empty(); }

  // Plays the skill card from the hand on the card on the cell; true when it was used.
  bool PlayOn(CardType type, int row, int col) {
    CardDriver* card = ToHand(type);
    played = card->CardPtr();
    Pick(card);
    ClickCell(row, col);
    return !PlayedInHand();
  }
  // A two-card play: the first card, then the second.
  bool PlayOn(CardType type, std::pair<int, int> first, std::pair<int, int> second) {
    CardDriver* card = ToHand(type);
    played = card->CardPtr();
    Pick(card);
    ClickCell(first.first, first.second);
    ClickCell(second.first, second.second);
    return !PlayedInHand();
  }
  // By the card, not its object: a card drawn by the effect may take the freed object's place.
  bool PlayedInHand() const {
    const auto cards = hand->GetAllHandsCard();
    return std::find(cards.begin(), cards.end(), played) != cards.end();
  }
  bool PlayedInDiscard() const {
    const auto cards = deck->discardPile->GetCards();
    return std::find(cards.begin(), cards.end(), played) != cards.end();
  }
  // The effect holds the input gate for `seconds` after the click (none: released at once).
  void ExpectClosingWait(float seconds) {
    if (seconds <= 0.0f) {
      EXPECT_FALSE(Locked()) << "no closing wait";
      return;
    }
    StepSeconds(seconds - 0.05f);
    EXPECT_TRUE(Locked()) << "still waiting " << seconds << " s";
    StepSeconds(0.1f);
    EXPECT_FALSE(Locked()) << "done after " << seconds << " s";
  }

  std::shared_ptr<Card> played;
};

}  // namespace usagetests
