/*
 * Checks the strips of buff icons on world and canvas cards, and the helpers that choose colours
 * and sprite names. A skill manager reports added skills and changed layers; the strip then
 * rebuilds its icons, keyed by skill pointer, or rewrites a count. The tests change the manager
 * and read the icons back, stepping a frame where an old icon must really be gone. The helper
 * tests need no card view and go through tables of inputs.
 */
#include "cards/view/CardIconRenderer.h"

#include <gtest/gtest.h>

#include "CardViewTestSupport.h"
#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/buffs/Buff_Power.h"
#include "cards/view/CardIconRendererUI.h"
#include "cards/view/CardViewUtils.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace {

using Game::Cards::CardView;
using Game::Cards::Buff::Buff_Power;
using viewtests::CardType;
using viewtests::CardViewTest;

engine::Color Html(const char* text) { return *engine::ParseHtmlColor(text); }

TEST_F(CardViewTest, SevenVisibleSkillsMakeColumnsOfThreeGrowingLeft) {
  auto pea = Make(CardType::PeaShooter);
  CardView* view = WorldView(pea);
  auto* strip = view->cardBuffRenderer;
  strip->Space = {0.3f, 0.2f};
  // The hidden skill (and the hidden attack and range skills) take no slot.
  pea->SkillManager()->AddCardSkill("Hidden", false);
  // With three to a column, icon i sits at x = -0.3 * (i / 3) and y = 0.2 * (i % 3); icon 4, for
  // example, at (-0.3, 0.2).
  for (int i = 0; i < 7; ++i) pea->SkillManager()->AddCardSkill("Plain" + std::to_string(i), false);
  ASSERT_EQ(strip->icons.size(), 7u);

  std::vector<glm::vec3> placed;
  // The icons are found by skill pointer, which says nothing about their order, so the walk
  // follows the skill list, whose order decides the slots.
  for (const auto& skill : pea->SkillManager()->GetSkillList())
    if (auto found = strip->icons.find(skill.get()); found != strip->icons.end()) {
      EXPECT_EQ(found->second->transform().parent(), strip->StartRoot);
      placed.push_back(found->second->transform().localPosition());
    }
  const std::vector<glm::vec3> expected{{0, 0, 0},    {0, 0.2f, 0},    {0, 0.4f, 0},    {-0.3f, 0, 0},
                                        {-0.3f, 0.2f, 0}, {-0.3f, 0.4f, 0}, {-0.6f, 0, 0}};
  ASSERT_EQ(placed.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_LT(glm::length(placed[i] - expected[i]), 1e-5f) << "icon " << i;
}

TEST_F(CardViewTest, AddingASkillRebuildsEveryIcon) {
  auto pea = Make(CardType::PeaShooter);
  CardView* view = WorldView(pea);
  pea->SkillManager()->AddCardSkill("Plain0", false);
  // Held as a Ref because the next addition destroys this icon; a plain pointer could not be
  // tested afterwards.
  engine::Ref<Game::Cards::CardBuffIcon> old = view->cardBuffRenderer->icons.begin()->second;
  pea->SkillManager()->AddCardSkill("Plain1", false);
  // The old icon is gone once the frame has been stepped.
  Step();
  EXPECT_FALSE(old) << "the old icon was destroyed";
  EXPECT_EQ(view->cardBuffRenderer->icons.size(), 2u);
  for (auto& [skill, icon] : view->cardBuffRenderer->icons) EXPECT_TRUE(icon);
}

TEST_F(CardViewTest, ABeneficialBuffLosingALayerReadsGreenOnTheWorldCardAndRedOnTheCanvas) {
  auto pea = Make(CardType::PeaShooter);
  CardView* world = WorldView(pea);
  auto* canvasView = CanvasCard(pea)->view;
  auto* manager = pea->SkillManager();
  // Wired as the card driver wires the world strip; the canvas strip is fed the same change.
  manager->OnBuffLayerChange.AddListener(Quillmoor::Bind<&Game::Cards::Buff::CardIconRenderer::UpdateLayerText>(
      world->cardBuffRenderer));
  manager->OnBuffLayerChange.AddListener(
      Quillmoor::Bind<&Game::Cards::CardIconRendererUI::UpdateLayerText>(canvasView->iconRenderer));
  auto buff = manager->AddCardBuff("Power", 3);
  ASSERT_TRUE(buff);
  // Three layers become 2, a change of -1 that both listeners receive.
  manager->RemoveLayer<Buff_Power>(1);

  auto* worldIcon = world->cardBuffRenderer->icons.at(buff.get()).Get();
  auto* canvasIcon = canvasView->iconRenderer->icons.at(buff.get()).Get();
  EXPECT_EQ(worldIcon->layerText->text(), "2");
  // The two strips colour the same loss differently: green here and red on the canvas. Sharing one
  // colour rule between them would change one of the two.
  EXPECT_EQ(worldIcon->layerText->color(), Html("#77ff4eff"));
  EXPECT_EQ(canvasIcon->layerText->text(), "2");
  EXPECT_EQ(canvasIcon->layerText->color(), Html("#ff2727ff"));
  // Canvas icons hang directly under the renderer, while world icons hang under its StartRoot.
  EXPECT_EQ(canvasIcon->transform().parent(), &canvasView->iconRenderer->transform());
}

TEST_F(CardViewTest, PlainSkillIconsShowNoCount) {
  auto pea = Make(CardType::PeaShooter);
  CardView* view = WorldView(pea);
  pea->SkillManager()->AddCardSkill("Plain0", false);
  auto* icon = view->cardBuffRenderer->icons.begin()->second.Get();
  // A plain skill has no layers to count, so its text is empty rather than "0" or "1".
  EXPECT_EQ(icon->layerText->text(), "");
  EXPECT_EQ(icon->spriteRenderer->color, engine::Colors::white);
  ASSERT_TRUE(icon->spriteRenderer->sprite);
}

TEST(CardViewUtils, BuffColourTellsGoodFromBad) {
  Buff_Power buff;
  struct Row {
    bool debuff;
    int delta;
    const char* colour;
  };
  // A change of 0 is coloured like a loss: red for a helpful buff, green for a debuff.
  for (const Row& row : {Row{false, 1, "#77ff4eff"}, Row{false, 0, "#ff2727ff"}, Row{false, -1, "#ff2727ff"},
                         Row{true, 1, "#ff2727ff"}, Row{true, 0, "#77ff4eff"}, Row{true, -2, "#77ff4eff"}}) {
    buff.SetIsDebuff(row.debuff);
    EXPECT_EQ(Game::Cards::CardViewUtils::GetBuffColor(&buff, row.delta), Html(row.colour))
        << row.debuff << " " << row.delta;
  }
}

TEST(CardViewUtils, FrameAndBackNamesByClassSideAndRarity) {
  using Game::Cards::CardClass;
  using Game::Cards::CardRarity;
  struct Row {
    CardClass cls;
    CardRarity rarity;
    bool enemy;
    const char* front;
  };
  // An enemy creature gets the enemy front even when epic, whereas a skill card ignores its side
  // and follows its rarity. A rare status card still has the plain status front, and a grid card
  // borrows the plant one.
  for (const Row& row : {Row{CardClass::Creature, CardRarity::Normal, false, "cardFront_Plant_Normal"},
                         Row{CardClass::Creature, CardRarity::Rare, false, "cardFront_Plant_Rare"},
                         Row{CardClass::Creature, CardRarity::Epic, false, "cardFront_Plant_Epic"},
                         Row{CardClass::Creature, CardRarity::Epic, true, "cardFront_Enemy"},
                         Row{CardClass::Skill, CardRarity::Normal, false, "cardFront_Skill"},
                         Row{CardClass::Skill, CardRarity::Rare, true, "cardFront_Skill_Rare"},
                         Row{CardClass::Skill, CardRarity::Epic, false, "cardFront_Skill_Epic"},
                         Row{CardClass::Status, CardRarity::Rare, false, "cardFront_Status"},
                         Row{CardClass::Grid, CardRarity::Normal, false, "cardFront_Plant_Normal"}}) {
    Game::Cards::CardData data;
    data.CardClass = row.cls;
    data.CardRarity = row.rarity;
    data.IsEnemy = row.enemy;
    // A missing name turns into "none", so a failure prints readable text instead of reading an
    // empty optional.
    EXPECT_EQ(Game::Cards::CardViewUtils::CardFrontSpriteName(data).value_or("none"), row.front);
  }
  Game::Cards::CardData odd;
  // A rarity outside the named values gives no sprite name rather than a default one.
  odd.CardRarity = static_cast<CardRarity>(7);
  EXPECT_FALSE(Game::Cards::CardViewUtils::CardFrontSpriteName(odd));

  Game::Cards::CardConfig config;
  const std::pair<CardRarity, const char*> backs[] = {
      {CardRarity::Normal, "cardBack_Plant"}, {CardRarity::Rare, "cardBack_Plant_Blue"}, {CardRarity::Epic, "cardBack_Plant_Gold"}};
  // The back is chosen from the configuration, here by rarity alone; the other fields keep their
  // defaults.
  for (auto [rarity, name] : backs) {
    config.CardRarity = rarity;
    EXPECT_EQ(Game::Cards::CardViewUtils::CardBackSpriteName(config).value_or("none"), name);
  }
}

}  // namespace
