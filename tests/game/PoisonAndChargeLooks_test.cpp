// The game's own battle after two skill cards played from the hand as the
// player plays them: the biohazard card spreads one zombie's poison to the
// others, the thunder storm charges a zombie, and the end of the action phase
// lets the charge strike along the zombie line. Saved as look-poison-spread.png
// and look-electric-chain.png. Skipped where no GL 3.3 context can be made.
#include <gtest/gtest.h>

#include "battle/BattleManager.h"
#include "battle/CardClickReceiver.h"
#include "battle/HandManager.h"
#include "battle/grid/GridManager.h"
#include "battle/states/StateBattle.h"
#include "battle/states/StateDisplay.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardFactory.h"
#include "cards/CardSkillManager.h"
#include "cards/buffs/Buff_Electronic.h"
#include "cards/buffs/Buff_Poisonous.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"
#include "game/GameBootstrap.h"
#include "game/BattleSceneBuilder.h"
#include "game/OpponentSpeech.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"

namespace {

namespace battle = Game::Scene::Battle;
using engine::Input;
using Game::Cards::CardDriver;
using Game::Cards::CardFactory;
using Game::Cards::CardType;
using Placement = Game::Cards::CardFactory::PlacementType;

class PoisonAndChargeLooks : public testsupport::EngineTest {
 protected:
  void TearDown() override {
    if (windowed_) testsupport::CloseOffscreenWindow();
    EngineTest::TearDown();
  }
  bool StartBattle() {
    windowed_ = true;
    if (!testsupport::OpenOffscreenWindow(1280, 720)) return false;
    game::GameBootstrap::RegisterAll();
    game::BattleSceneBuilder::SetBattleName("tutorial");
    if (!game::GameBootstrap::Start("Main")) return false;
    StepSeconds(3.0f);
    gametests::ClickThroughBattleStart([this](float seconds) { StepSeconds(seconds); });
    return battle::BattleManager::Instance() && battle::HandManager::Instance();
  }
  void Shoot(const std::string& name) {
    engine::RenderPipeline::Render();
    EXPECT_FALSE(engine::Screenshot::Save(name).empty());
  }
  static CardDriver* Place(CardType type, int row, int col, bool enemy) {
    auto* driver = CardFactory::CreateCardAtGrid(type, row, col, enemy, Placement::Normal);
    EXPECT_TRUE(driver) << "no card placed at " << row << "," << col;
    return driver;
  }
  void ClickAt(const glm::vec3& world) {
    Input::MoveMouse(glm::vec2(engine::Camera::main()->WorldToScreenPoint(world)));
    StepSeconds(0.2f);
    Input::PressMouseButton(0);
    Step();
    Input::ReleaseMouseButton(0);
    Step();
  }
  // Picks the skill card from the hand and clicks the card aimed at.
  void PlayOn(CardType type, CardDriver* target) {
    auto* hand = battle::HandManager::Instance();
    hand->Join(CardFactory::CreateCard(type));
    battle::BattleManager::Instance()->AddSunCount(5);
    StepSeconds(1.2f);
    // The opponent comments on what is placed; a player clicks it away first.
    gametests::ClickThroughSpeech([this](float seconds) { StepSeconds(seconds); });
    CardDriver* card = hand->GetCardDrivers().back();
    card->GetComponent<battle::CardClickReceiver>()->OnLeftClick();
    StepSeconds(0.6f);
    auto* manager = battle::BattleManager::Instance();
    auto* display = dynamic_cast<battle::StateDisplay*>(manager->GetFSM().GetCurrentState());
    ASSERT_TRUE(display && display->target.Get() == card) << "the skill card is picked";
    ClickAt(target->transform().position());
    StepSeconds(0.1f);
    ASSERT_EQ(display->target.Get(), nullptr) << "and played";
  }
  static int Layers(CardDriver* driver, bool poison) {
    auto* skills = driver->GetCard()->SkillManager();
    return poison ? skills->GetbuffLayer<Game::Cards::Buff::Buff_Poisonous>()
                  : skills->GetbuffLayer<Game::Cards::Buff::Buff_Electronic>();
  }

 private:
  bool windowed_ = false;
};

TEST_F(PoisonAndChargeLooks, APoisonSpreadAndAnElectricChain) {
  if (!StartBattle()) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
  Place(CardType::PeaShooter, 0, 1, false);
  Place(CardType::NutsWall, 1, 2, false);
  CardDriver* source = Place(CardType::Zombie_Conehead, 3, 1, true);
  CardDriver* second = Place(CardType::NormalZombie, 3, 2, true);
  CardDriver* third = Place(CardType::Zombie_Buckethead, 3, 3, true);
  ASSERT_TRUE(source && second && third);
  StepSeconds(1.0f);
  source->GetCard()->SkillManager()->AddCardBuff("Venom", 3);
  StepSeconds(0.5f);

  PlayOn(CardType::Biohazard, source);
  StepSeconds(0.5f);
  EXPECT_EQ(Layers(second, true), 3);
  EXPECT_EQ(Layers(third, true), 3);
  // What the opponent says about it clicked away, and the pointer off the board, so
  // that no speech or description window covers the zombies.
  gametests::ClickThroughSpeech([this](float seconds) { StepSeconds(seconds); });
  Input::MoveMouse(glm::vec2(640.0f, 700.0f));
  StepSeconds(2.5f);
  Shoot("look-poison-spread");

  PlayOn(CardType::ThunderStorm, second);
  StepSeconds(1.0f);
  EXPECT_EQ(Layers(second, false), 3) << "three zombies on the lawn";
  // The charge strikes at the end of the action phase.
  gametests::ClickThroughSpeech([this](float seconds) { StepSeconds(seconds); });
  Input::TapKey(engine::KeyCode::Space);
  Input::MoveMouse(glm::vec2(640.0f, 700.0f));
  bool struck = false;
  for (int i = 0; i < 1800 && !struck; ++i) {
    if (gametests::SpeechWaits()) gametests::ClickThroughSpeech([this](float seconds) { StepSeconds(seconds); });
    Step();
    struck = engine::GameObject::Find("ElectricDeathBlue(Clone)") != nullptr;
  }
  EXPECT_TRUE(struck) << "the charge strikes";
  StepSeconds(0.05f);
  Shoot("look-electric-chain");
}

}  // namespace
