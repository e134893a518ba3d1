// The battle HUD's fade: in from clear, out to clear, and frozen where it was
// when the HUD is disabled half-way.
#include "battle/BattleUImanager.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineFixture.h"

namespace {

using Game::Scene::Battle::BattleUImanager;
using Game::Scene::Battle::CanvasGroupFadeStopper;

class BattleHudFade : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject* root = engine::GameObject::Create("BattleHUD");
    hud = root->AddComponent<BattleUImanager>();
    group = root->AddComponent<engine::ui::CanvasGroup>();
    hud->canvasGroup = group;
    Step();
  }
  BattleUImanager* hud = nullptr;
  engine::ui::CanvasGroup* group = nullptr;
};

TEST_F(BattleHudFade, TheHudFadesInAndOutAndADisabledHudStopsItsFade) {
  EXPECT_EQ(hud->gameObject()->GetComponents<CanvasGroupFadeStopper>().size(), 1u) << "added once when made";
  hud->FadeEnterOrQuit(true);
  // Checked before a frame is stepped: fading in starts by setting the group clear.
  EXPECT_EQ(group->alpha(), 0.0f);
  StepSeconds(0.7f);
  EXPECT_NEAR(group->alpha(), 1.0f, 1e-4f);
  EXPECT_TRUE(group->interactable);

  hud->FadeEnterOrQuit(false);
  // Input is cut off when the fade-out starts, not when it has ended.
  EXPECT_FALSE(group->interactable);
  StepSeconds(0.3f);
  const float halfWay = group->alpha();
  EXPECT_GT(halfWay, 0.1f);
  EXPECT_LT(halfWay, 0.9f);
  // The bounds above show that 0.3 s is inside the fade. Another 0.6 s goes past the 0.7 s in
  // which the fade-in finished, so a fade that had kept running would leave an alpha well below
  // `halfWay`.
  hud->gameObject()->SetActive(false);
  StepSeconds(0.6f);
  hud->gameObject()->SetActive(true);
  EXPECT_NEAR(group->alpha(), halfWay, 1e-4f) << "the fade stopped with the HUD";
}

}  // namespace
