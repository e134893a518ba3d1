// The battle as a player sees it, drawn offscreen (SDL's offscreen driver with
// Mesa) and saved for people to look at: look-hand-rarities.png (a hand holding
// cards of all three rarities), look-board.png (a board
// in its action phase: plants and zombies, buffs on their icon strips, floating
// damage texts and the next-wave preview) and look-card-aimed.png (a creature
// card picked from the hand and held over the lawn: the cells it may go to
// outlined, the hovered one lit, its attack range previewed). Skipped where no
// GL 3.3 context can be made.
#include <gtest/gtest.h>

#include <set>

#include "battle/BattleManager.h"
#include "battle/CardClickReceiver.h"
#include "battle/HandManager.h"
#include "battle/SunManager.h"
#include "battle/grid/GridManager.h"
#include "battle/states/StateDisplay.h"
#include "battle/states/StateBattle.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardFactory.h"
#include "cards/CardSkillManager.h"
#include "cards/view/CardIconRenderer.h"
#include "cards/view/CardView.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameBootstrap.h"
#include "game/OpponentSpeech.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"
#include "ui/FloatTextUI.h"
#include "ui/NextTurnEnemyIndicatorUI.h"

namespace {

namespace battle = Game::Scene::Battle;
using engine::App;
using engine::AppConfig;
using engine::Input;
using Game::Cards::CardFactory;
using Game::Cards::CardType;
using Placement = Game::Cards::CardFactory::PlacementType;

// Each test brings up the battle with StartBattle, puts cards in the hand or on the grid, lets
// simulated time run through Step and StepSeconds, checks the resulting objects and then has Shoot
// save the frame. The checks come before the picture, and time is advanced between an action and
// its check because most effects need frames to appear. The window flag is the fixture's own state
// and links StartBattle to TearDown.
class BattleLooks : public testsupport::EngineTest {
 protected:
  void TearDown() override {
    if (windowed_) testsupport::CloseOffscreenWindow();
    EngineTest::TearDown();
  }
  // The game's own "Main" battle in a 1280 x 720 offscreen window; false without GL.
  bool StartBattle() {
    // Set before the window is opened, so that TearDown closes it on every way out of here, also
    // after a failed opening or start.
    windowed_ = true;
    if (!testsupport::OpenOffscreenWindow(1280, 720)) return false;
    game::GameBootstrap::RegisterAll();
    // The battle's name has to be chosen before Start builds the scene.
    game::BattleSceneBuilder::SetBattleName("tutorial");
    if (!game::GameBootstrap::Start("Main")) return false;
    StepSeconds(3.0f);
    // The helper is a free function and cannot step the fixture itself, so it is handed
    // StepSeconds as a callback.
    gametests::ClickThroughBattleStart([this](float seconds) { StepSeconds(seconds); });
    return battle::BattleManager::Instance() && battle::HandManager::Instance();
  }
  // Renders the state as it stands without advancing time, so callers step to the wanted moment
  // first. An empty result from Save counts as a failure.
  void Shoot(const std::string& name) {
    engine::RenderPipeline::Render();
    EXPECT_FALSE(engine::Screenshot::Save(name).empty());
  }
  // A failed placement is only recorded and null is returned, so callers that use the driver
  // assert on it first.
  static Game::Cards::CardDriver* Place(CardType type, int row, int col, bool enemy) {
    auto* driver = CardFactory::CreateCardAtGrid(type, row, col, enemy, Placement::Normal);
    EXPECT_TRUE(driver) << "no card placed at " << row << "," << col;
    return driver;
  }
  // Gives 0 when the card has no view or no buff renderer, so a missing strip fails the caller's
  // check instead of crashing. The driver itself must not be null.
  static size_t IconCount(Game::Cards::CardDriver* driver) {
    auto* view = driver->gameObject()->GetComponentInChildren<Game::Cards::CardView>();
    return view && view->cardBuffRenderer ? view->cardBuffRenderer->icons.size() : 0;
  }

 private:
  bool windowed_ = false;
};

TEST_F(BattleLooks, AHandOfAllThreeRarities) {
  if (!StartBattle()) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
  auto* hand = battle::HandManager::Instance();
  // Normal, rare and epic, a creature and a skill card among them.
  for (CardType type : {CardType::PeaShooter, CardType::BoneShooter, CardType::ElectronicRepeater, CardType::Thunder})
    hand->Join(CardFactory::CreateCard(type));
  StepSeconds(1.2f);

  // Sets keep each texture and rarity once, so their sizes count different ones. The loop goes
  // over the whole hand, not just the four cards joined above.
  std::set<const engine::Texture*> fronts;
  std::set<Game::Cards::CardRarity> rarities;
  for (auto* driver : hand->GetCardDrivers()) {
    rarities.insert(driver->GetCard()->cardData->CardRarity);
    auto* view = driver->gameObject()->GetComponentInChildren<Game::Cards::CardView>();
    ASSERT_TRUE(view && view->cardFront && view->cardFront->sprite);
    fronts.insert(view->cardFront->sprite->texture.get());
  }
  // The rarity count is exact, while the frame count is a lower bound: cards of one rarity may
  // still differ in their frames.
  EXPECT_EQ(rarities.size(), 3u);
  EXPECT_GE(fronts.size(), 3u) << "each rarity has its own frame";
  Shoot("look-hand-rarities");
}

TEST_F(BattleLooks, ABoardInItsActionPhase) {
  if (!StartBattle()) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
  auto* manager = battle::BattleManager::Instance();
  // One turn first, so that the next wave is announced.
  Input::TapKey(engine::KeyCode::Space);
  // Waits at most 600 steps for the action phase to begin; the next loop then waits at most 900
  // for it to end. The bounds keep a stuck battle from hanging the test.
  for (int i = 0; i < 600 && !dynamic_cast<battle::StateBattle*>(manager->GetFSM().GetCurrentState()); ++i) Step();
  // The tutorial's opponent explains the first action phase, which waits for it.
  for (int i = 0; i < 900 && dynamic_cast<battle::StateBattle*>(manager->GetFSM().GetCurrentState()); ++i) {
    // Has to run on every pass, since a speech can come up at any step of the phase and holds it
    // until clicked away.
    gametests::ClickThroughSpeech([this](float seconds) { StepSeconds(seconds); });
    Step();
  }
  StepSeconds(2.5f);
  auto* preview = Game::UI::NextTurnEnemyIndicatorUI::Instance();
  ASSERT_TRUE(preview && preview->rectParent);
  EXPECT_EQ(preview->rectParent->transform().childCount(), 5u) << "a cell per lawn column";

  // The cards face each other by column: the repeater and the conehead in column 1, the wall and
  // the normal zombie in column 2, the snow pea and the buckethead in column 3.
  auto* shooter = Place(CardType::Repeater, 0, 1, false);
  auto* snow = Place(CardType::SnowPeaShooter, 0, 3, false);
  Place(CardType::NutsWall, 1, 2, false);
  auto* zombie = Place(CardType::Zombie_Conehead, 3, 1, true);
  auto* bucket = Place(CardType::Zombie_Buckethead, 3, 3, true);
  Place(CardType::NormalZombie, 4, 2, true);
  // Covers the four drivers that are dereferenced below; the other two placements are only
  // reported by Place.
  ASSERT_TRUE(shooter && snow && zombie && bucket);
  shooter->GetCard()->SkillManager()->AddCardBuff("Power", 2);
  snow->GetCard()->SkillManager()->AddCardBuff("Buffer", 1);
  zombie->GetCard()->SkillManager()->AddCardBuff("Venom", 3);
  bucket->GetCard()->SkillManager()->AddCardBuff("Electricity", 2);
  // Long enough for the buff texts to have gone, so the picture shows the hits' texts.
  StepSeconds(2.0f);
  EXPECT_GE(IconCount(shooter), 1u) << "its power";
  EXPECT_GE(IconCount(zombie), 1u);
  // And has something to say about the cards placed.
  gametests::ClickThroughSpeech([this](float seconds) { StepSeconds(seconds); });

  Input::TapKey(engine::KeyCode::Space);
  auto* texts = Game::UI::FloatTextUI::Instance();
  ASSERT_TRUE(texts);
  bool seen = false;
  // Stops at the first step with a text on show, because the texts go away again; stepping a fixed
  // time could miss them all. The quarter second afterwards lets more of the hit play before the
  // picture.
  for (int i = 0; i < 600 && !seen; ++i) {
    Step();
    seen = !texts->ShownTexts().empty();
  }
  EXPECT_TRUE(seen) << "hits show their damage";
  StepSeconds(0.25f);
  Shoot("look-board");
}

TEST_F(BattleLooks, ACreatureCardAimedAtTheLawn) {
  if (!StartBattle()) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
  auto* manager = battle::BattleManager::Instance();
  auto* hand = battle::HandManager::Instance();
  auto* grid = battle::GridManager::Instance();
  ASSERT_TRUE(grid);
  hand->Join(CardFactory::CreateCard(CardType::PeaShooter));
  manager->AddSunCount(10);
  StepSeconds(1.2f);
  // Takes the last card in the hand to be the one just joined. The target check below confirms
  // that the clicked card is the one being aimed.
  Game::Cards::CardDriver* pea = hand->GetCardDrivers().back();
  pea->GetComponent<battle::CardClickReceiver>()->OnLeftClick();
  StepSeconds(0.6f);
  auto* display = dynamic_cast<battle::StateDisplay*>(manager->GetFSM().GetCurrentState());
  ASSERT_TRUE(display && display->target.Get() == pea);
  battle::CardGrid* aimed = grid->GetGrid(1, 2);
  // Projected only after the wait, because the screen point depends on where the camera stands
  // now, and picking a card changes the state.
  Input::MoveMouse(glm::vec2(engine::Camera::main()->WorldToScreenPoint(aimed->transform().position())));
  StepSeconds(0.3f);
  // Counts cells whose marker exists and is switched on. More than one outline is needed, as a
  // single one could be just the hovered cell.
  int lines = 0, marks = 0;
  for (const auto& cell : grid->grids) {
    lines += cell->outline && cell->outline->gameObject()->activeSelf() ? 1 : 0;
    marks += cell->attackRange && cell->attackRange->activeSelf() ? 1 : 0;
  }
  EXPECT_GT(lines, 1) << "the free lawn cells are outlined";
  EXPECT_GT(marks, 0) << "the hovered cell previews the range";
  Shoot("look-card-aimed");
}

}  // namespace

namespace {

TEST_F(BattleLooks, AShieldAnIceBlockAndALightningDeath) {
  if (!StartBattle()) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
  auto* shielded = Place(CardType::NutsWall, 0, 1, false);
  auto* frozen = Place(CardType::Zombie_Conehead, 3, 2, true);
  auto* shocked = Place(CardType::NormalZombie, 3, 3, true);
  ASSERT_TRUE(shielded && frozen && shocked);
  shielded->GetCard()->SkillManager()->AddCardBuff("Buffer", 1);
  frozen->GetCard()->SkillManager()->AddCardBuff("Freeze", 1);
  shocked->GetCard()->SkillManager()->AddCardBuff("Electricity", 3);
  StepSeconds(1.0f);
  // Looks through the card's sprites and those below it for a texture whose name contains the
  // given word, matching case. Sprites without a picture or texture are passed over.
  auto shows = [](Game::Cards::CardDriver* driver, const std::string& picture) {
    for (auto* sprite : driver->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>())
      if (sprite->sprite && sprite->sprite->texture && sprite->sprite->texture->name().find(picture) != std::string::npos)
        return true;
    return false;
  };
  EXPECT_TRUE(shows(shielded, "Shield")) << "the shield bubble lies over the wall";
  EXPECT_TRUE(shows(frozen, "Ice")) << "the frozen zombie stands in ice";

  // The electrified zombie dies: its lightning strikes where it stood.
  shocked->Hurt(1000);
  bool struck = false;
  for (int i = 0; i < 120 && !struck; ++i) {
    Step();
    // Looked up after every step, up to 120, so that the effect is caught on its first frame and
    // the picture can follow 0.1 seconds later.
    struck = engine::GameObject::Find("ElectricDeathBlue(Clone)") != nullptr;
  }
  EXPECT_TRUE(struck);
  StepSeconds(0.1f);
  Shoot("look-effects");
}

}  // namespace

namespace {

TEST_F(BattleLooks, TheSunTokenFliesFromItsSourceToTheCounter) {
  if (!StartBattle()) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
  auto* manager = battle::BattleManager::Instance();
  auto* sun = manager->_sunMgr;
  ASSERT_TRUE(sun && sun->TweenSun && sun->TweenEndPos);
  auto* source = Place(CardType::Sunflower, 0, 2, false);
  ASSERT_TRUE(source);
  const int before = sun->CurrentSunCount;
  manager->AddSunCount(1, source->Position());
  EXPECT_EQ(sun->CurrentSunCount, before + 1) << "the amount changes at once";
  engine::GameObject* token = engine::GameObject::Find("SunToken(Clone)");
  ASSERT_TRUE(token && token->activeSelf());
  // Measured before any step, while the token is still at its start. With a start distance of 10,
  // the check after 0.3 seconds wants less than 6 left.
  const float start = glm::distance(token->transform().position(), sun->TweenEndPos->position());
  StepSeconds(0.3f);
  EXPECT_LT(glm::distance(token->transform().position(), sun->TweenEndPos->position()), start * 0.6f);
  Shoot("look-sun-token");
  StepSeconds(0.5f);
  // Reached 0.8 seconds after the sun was added. The pointer can still be read because the token
  // is switched off for reuse, not destroyed.
  EXPECT_FALSE(token->activeSelf()) << "back in the pool once it arrived";
}

}  // namespace
