// The user tip: logged as "UserTip:" with its text and shown as a notice for its
// display time; a newer tip keeps the notice for its own time.
#include "ui/DialogUI.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using Game::UI::DialogUI;

class DialogUITest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    dialog = DialogUI::Build(*engine::GameObject::Create("Scene"));
    Step();
  }
  DialogUI* dialog = nullptr;
  testsupport::LogCapture log;
};

TEST_F(DialogUITest, AnAlertIsLoggedAndShownForItsTime) {
  EXPECT_FALSE(dialog->noticeObject->activeSelf());
  dialog->Alert("至少选择一张卡牌", 1.0f);
  EXPECT_TRUE(log.Contains("UserTip:至少选择一张卡牌"));
  EXPECT_TRUE(dialog->noticeObject->activeSelf());
  EXPECT_EQ(dialog->noticeText->text(), "至少选择一张卡牌");
  StepSeconds(0.6f);
  dialog->Alert("已满", 1.0f);
  StepSeconds(0.6f);
  EXPECT_TRUE(dialog->noticeObject->activeSelf()) << "the newer tip keeps its own second";
  EXPECT_EQ(dialog->noticeText->text(), "已满");
  StepSeconds(0.5f);
  EXPECT_FALSE(dialog->noticeObject->activeSelf());
}

TEST_F(DialogUITest, TheSpeechBoxShowsAndClears) {
  dialog->Display("你好");
  EXPECT_TRUE(dialog->mainObject->activeSelf());
  EXPECT_EQ(dialog->text->text(), "你好");
  dialog->CloseDialog();
  EXPECT_FALSE(dialog->mainObject->activeSelf());
  EXPECT_EQ(dialog->text->text(), "");
}

}  // namespace
