// The modal panel holds input for as long as it is open, fades in and out, and
// gives its handle back however it ends: closed, or taken away with its scene.
#include "ui/kit/ModalPanel.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/input/MyInput.h"
#include "support/EngineFixture.h"
#include "ui/kit/UIKit.h"

namespace {

using Game::UI::Kit::ModalPanel;

// The panel hangs under the scene's canvas, so destroying the scene object takes it along. It is
// switched off after setup, so every test starts from a closed panel.
class ModalPanelTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene = engine::GameObject::Create("Scene");
    auto* canvas = Game::UI::Kit::AddSceneCanvas(*scene);
    engine::GameObject* object = engine::GameObject::Create("Panel", &canvas->transform());
    panel = object->AddComponent<ModalPanel>();
    panel->handleName = "UI";
    object->SetActive(false);
  }
  engine::GameObject* scene = nullptr;
  ModalPanel* panel = nullptr;
};

TEST_F(ModalPanelTest, HoldsInputWhileOpenAndFadesInAndOut) {
  // Another handle is held first, so that closing the panel has something to go back to.
  MyInput::Handle("Dialog");
  panel->Open();
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_TRUE(MyInput::IsMatched("UI")) << "the panel's handle is the current one";
  EXPECT_FALSE(MyInput::IsMatched(""));
  // The extra 0.05 s carries the step past the end of the fade.
  StepSeconds(ModalPanel::FadeSeconds + 0.05f);
  EXPECT_FLOAT_EQ(panel->canvasGroup->alpha(), 1.0f);
  EXPECT_TRUE(panel->canvasGroup->blocksRaycasts);

  panel->Close();
  // Input returns within Close, before any time passes; only the picture lingers for the fade.
  EXPECT_TRUE(MyInput::IsMatched("Dialog")) << "input goes back to the handle held before";
  EXPECT_TRUE(panel->gameObject()->activeSelf()) << "still fading out";
  StepSeconds(ModalPanel::FadeSeconds + 0.05f);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(panel->canvasGroup->alpha(), 0.0f);
  MyInput::ReturnHandle("Dialog");
  // The empty name matches only while no handle is held, so this shows that nothing was left
  // behind.
  EXPECT_TRUE(MyInput::IsMatched(""));
}

TEST_F(ModalPanelTest, APanelLeftOpenGivesItsHandleBackWithItsScene) {
  panel->Open();
  // Opening an open panel must not take a second handle: the list holds one entry, and a single
  // return on destruction empties it.
  panel->Open();
  EXPECT_EQ(MyInput::HandleList(), std::vector<std::string>{"UI"});
  engine::Destroy(scene);
  Step();
  EXPECT_TRUE(MyInput::HandleList().empty());
  EXPECT_TRUE(MyInput::IsMatched(""));
}

}  // namespace
