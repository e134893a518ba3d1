// The card choice, the chest and the merge and copy tables as a player sees
// them at 1280 x 720 on SDL's offscreen driver with Mesa, saved as
// card-reward.png, chest.png, merge.png, copy.png, lake.png and formula-browser.png for
// people to look at; the
// cards and buttons that must be clicked stand inside the screen. Skipped where
// no GL 3.3 context can be made.
#include <gtest/gtest.h>

#include "battle/IBattleRun.h"
#include "cards/CardDriver.h"
#include "cards/view/CardForDisplay.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "framework/UserSetting.h"
#include "framework/dressing/Button3D.h"
#include "game/GameBootstrap.h"
#include "game/StartScenePass.h"
#include "run/RogueManager.h"
#include "run/save/SaveManager.h"
#include "run/save/SceneDataBridge.h"
#include "run/scenes/SceneSwitcher.h"
#include "run/scenes/cardoption/CardOptionDisplayer.h"
#include "run/scenes/cardoption/SceneCardOption.h"
#include "run/scenes/copy/SceneCopy.h"
#include "run/scenes/merge/SceneMerge.h"
#include "run/scenes/lake/SceneFire.h"
#include "run/scenes/picker/CardDisplayer.h"
#include "run/scenes/picker/CardSlot.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"
#include "ui/MergeFormulaTargetUtility.h"
#include "ui/merge/MergeFormulaPanel.h"
#include "usages/merge/FormulaManager.h"

namespace {

using Game::Scene::SceneSwitcher;
using Game::Scene::SceneType;
// The window is opened at this size and ExpectOnScreen measures against it, so both have to use
// the same numbers.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Unlike the other card tests this one needs a real window and GL context. Open prepares both and
// answers false where that fails, which lets the test skip instead of fail.
class CardWorkLooks : public testsupport::EngineTest {
 protected:
  void TearDown() override {
    if (windowed_) testsupport::CloseOffscreenWindow();
    Game::Rogue::SaveManager::ClearCurrent();
    Game::Rogue::SceneDataBridge::Reset();
    EngineTest::TearDown();
  }
  bool Open() {
    // Set before the attempt, so TearDown also closes a window whose opening stopped halfway.
    windowed_ = true;
    if (!testsupport::OpenOffscreenWindow(kWidth, kHeight)) return false;
    engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
    game::GameBootstrap::RegisterAll();
    Game::Rogue::SaveManager::ClearCurrent();
    if (!game::GameBootstrap::Start("Main")) return false;
    StepSeconds(1.0f);
    if (!gametests::PassStartScene([this](float seconds) { StepSeconds(seconds); })) return false;
    Quillmoor::UserSetting::SetNeedFlipCard(false);
    // Without the switch animation the fixed waits end on the finished scene and not in the middle
    // of a transition.
    Quillmoor::UserSetting::ShouldUseSwitchAnimation = false;
    // The pointer rests over the bottom edge, away from what it could light.
    engine::Input::MoveMouse(glm::vec2(640.0f, 715.0f));
    return true;
  }
  void Shoot(const std::string& name) {
    // Stepping alone need not leave a current picture, so the frame is drawn right before it is
    // saved. An empty result from Save counts as a failure.
    engine::RenderPipeline::Render();
    EXPECT_FALSE(engine::Screenshot::Save(name).empty());
  }
  // Positions are in pixels, so x must lie between 0 and 1280 and y between 0 and 720. The depth
  // is checked too, because a point behind the camera can still project to a place inside the
  // window.
  static void ExpectOnScreen(const glm::vec3& world, const std::string& what) {
    const glm::vec3 at = engine::Camera::main()->WorldToScreenPoint(world);
    EXPECT_TRUE(at.x > 0.0f && at.x < kWidth && at.y > 0.0f && at.y < kHeight && at.z > 0.0f)
        << what << " at " << at.x << ", " << at.y;
  }
  // Null when no scene is open after the wait. The type is not compared here; the casts at the
  // callers do that where it matters.
  engine::GameObject* Enter(SceneType type) {
    SceneSwitcher::Instance()->Switch(type);
    StepSeconds(4.0f);
    return SceneSwitcher::Instance()->currentScene ? SceneSwitcher::Instance()->currentScene->gameObject() : nullptr;
  }

 private:
  bool windowed_ = false;
};

TEST_F(CardWorkLooks, TheCardChoiceTheChestAndTheMergeAndCopyTables) {
  if (!Open()) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
  auto* run = Game::Rogue::RogueManager::Instance();
  ASSERT_TRUE(run);
  auto creatures = run->GetRandomCardDatas(Game::Cards::CardAccess::Creature, 3);
  ASSERT_TRUE(creatures);
  run->LeadOn(Game::Scene::Battle::BattleType::Normal, {*creatures});
  StepSeconds(4.0f);
  auto* choice = dynamic_cast<Game::Scene::SceneCardOption*>(SceneSwitcher::Instance()->currentScene.Get());
  ASSERT_TRUE(choice && choice->displayer && choice->displayer->controller);
  Shoot("card-reward");
  // The size is asserted before the loop, since a loop over an empty list would pass without
  // checking a card.
  ASSERT_EQ(choice->displayer->controller->optionList.size(), 3u);
  for (auto& card : choice->displayer->controller->optionList) ExpectOnScreen(card->transform().position(), "an offered card");
  ExpectOnScreen(choice->RefreshButton->transform().position(), "the refresh button");

  ASSERT_TRUE(Enter(SceneType::Chest));
  Shoot("chest");

  ASSERT_TRUE(Enter(SceneType::Merge));
  auto* merge = dynamic_cast<Game::Scene::SceneMerge*>(SceneSwitcher::Instance()->currentScene.Get());
  ASSERT_TRUE(merge && merge->displayer);
  // Checked before the click below, because a picked card leaves the picker for its slot.
  for (auto& card : merge->displayer->drivers) ExpectOnScreen(card->transform().position(), "a picker card");
  // Picking one card shows a filled slot in the picture. With an empty picker the picture is still
  // taken, just without it.
  if (!merge->displayer->drivers.empty()) {
    engine::ui::PointerEventData click;
    merge->displayer->drivers.front()->OnPointerClick(click);
    StepSeconds(1.0f);
  }
  Shoot("merge");
  ExpectOnScreen(merge->slotA->transform().position(), "slot A");
  ExpectOnScreen(merge->slotB->transform().position(), "slot B");

  ASSERT_TRUE(Enter(SceneType::CardCopy));
  Shoot("copy");

  // The lake with a card in the slot and its three skills offered.
  ASSERT_TRUE(Enter(SceneType::Lake));
  auto* lake = dynamic_cast<Game::Scene::SceneFire*>(SceneSwitcher::Instance()->currentScene.Get());
  ASSERT_TRUE(lake && lake->displayer);
  // The skills appear after a card lies in the slot and Confirm is called, so the click gets a
  // second to finish first. The short wait after Confirm lets the options show.
  if (!lake->displayer->drivers.empty()) {
    engine::ui::PointerEventData click;
    lake->displayer->drivers.front()->OnPointerClick(click);
    StepSeconds(1.0f);
    lake->Confirm();
    StepSeconds(0.3f);
  }
  Shoot("lake");

  // The formula browser over the table, for the first card type with formulas.
  auto* browser = Game::UI::MergeFormulaPanel::Instance();
  ASSERT_TRUE(browser);
  // The walk goes over the whole register, but Show sets currentCardType, so the types after the
  // first one with a formula are passed over.
  for (const auto& [type, list] : Game::UI::MergeFormulaTargetUtility::GetFormulaManager().mergeRegister)
    if (!list.empty() && !browser->currentCardType) browser->Show(type);
  ASSERT_FALSE(browser->contents.empty());
  StepSeconds(0.5f);
  Shoot("formula-browser");
  browser->Close();
}

}  // namespace
