// The painting event as a player meets it in the game scene "Main": an event
// node of the map opens the event window, the commission's option opens the
// card pick and then the drawing panel, a stroke on the board becomes the
// picked card's new art, the reward is paid and told, and the art is saved with
// the run. The card picker is a stand-in that picks the first card offered.
// With an OpenGL context on the offscreen driver the same road is shot at
// 1280 x 720: event-window.png, drawing-panel.png and paint-result.png.
#include <gtest/gtest.h>

#include "cards/Card.h"
#include "cards/CardData.h"
#include "effects/sketch/DrawBoard.h"
#include "effects/sketch/DrawBroadPanel.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Paths.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/gameevent/IEventCardPicker.h"
#include "framework/Service.h"
#include "framework/input/MyInput.h"
#include "game/GameBootstrap.h"
#include "game/StartScenePass.h"
#include "run/RogueManager.h"
#include "run/overworld/MapNode.h"
#include "run/overworld/NodeClick.h"
#include "run/save/SaveManager.h"
#include "run/save/SceneDataBridge.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"
#include "ui/GameEventPanel.h"
#include "ui/UniButton.h"

namespace {

using Game::GameEvent::IEventCardPicker;
using Game::UI::DrawBroadPanel;
using Game::UI::GameEventPanel;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

class FirstCardPicker : public IEventCardPicker {
 public:
  std::vector<CardPtr> offered;
  Confirm confirm;
  void OpenForSelection(const std::vector<CardPtr>& cards, Confirm onConfirm, SortType, int, int, const std::string&,
                        bool, std::function<void()>) override {
    offered = cards;
    confirm = std::move(onConfirm);
  }
};

class PaintingEvent : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
    game::GameBootstrap::RegisterAll();
    Game::Rogue::SaveManager::ClearCurrent();
  }
  void TearDown() override {
    Game::Rogue::SaveManager::ClearCurrent();
    Game::Rogue::SceneDataBridge::Reset();
    if (windowed_) testsupport::CloseOffscreenWindow();
    EngineTest::TearDown();
  }
  bool OpenWindow() { return windowed_ = testsupport::OpenOffscreenWindow(kWidth, kHeight); }

  void Shoot(const std::string& name) {
    if (!windowed_) return;
    engine::RenderPipeline::Render();
    EXPECT_FALSE(engine::Screenshot::Save(name).empty());
  }
  static glm::vec2 Centre(engine::ui::RectTransform* rect) {
    auto corners = rect->GetWorldCorners();
    return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
  }
  void Click(glm::vec2 at) {
    engine::Input::MoveMouse(at);
    Step();
    engine::Input::PressMouseButton(0);
    Step();
    engine::Input::ReleaseMouseButton(0);
    Step();
  }
  void ClickOption(const std::string& labelStart) {
    auto* window = GameEventPanel::Instance();
    for (engine::Transform* child : window->optionParent->children()) {
      auto* option = child->gameObject()->GetComponentInChildren<Game::UI::UniButton>();
      if (option && !child->gameObject()->IsDestroyRequested() && option->Label().rfind(labelStart, 0) == 0) {
        Click(Centre(option->button->gameObject()->GetComponent<engine::ui::RectTransform>()));
        return;
      }
    }
    ADD_FAILURE() << "no option starting " << labelStart;
  }

  // The whole road, shot on the way when there is a window.
  void PlayThePaintingEvent() {
    ASSERT_TRUE(game::GameBootstrap::Start("Main"));
    StepSeconds(2.0f, 1.0f / 30.0f);
    ASSERT_TRUE(gametests::PassStartScene([this](float seconds) { StepSeconds(seconds, 1.0f / 30.0f); }));
    auto* rogue = Game::Rogue::RogueManager::Instance();
    auto* window = GameEventPanel::Instance();
    ASSERT_TRUE(rogue && window && DrawBroadPanel::Instance());
    FirstCardPicker picker;
    Quillmoor::ScopedService<IEventCardPicker> registered{&picker};

    // Each event of the layer shows once: the commission comes within their number.
    Game::Scene::OverWorld::MapNode node(Game::Scene::OverWorld::MapNodeType::Event, 0, 0);
    for (int i = 0; i < 40 && window->title->text() != "涂鸦委托"; ++i) {
      window->ClosePanel();
      Game::Scene::OverWorld::NodeClick::Open(node);
      Step();
    }
    ASSERT_TRUE(window->IsShown());
    ASSERT_EQ(window->title->text(), "涂鸦委托");
    StepSeconds(0.3f);
    Shoot("event-window");

    const int moneyBefore = rogue->GetPlayer()->data.Money();
    ClickOption("接下委托");
    StepFrames(3);
    EXPECT_FALSE(window->IsShown()) << "the request closes the window before the pick";
    ASSERT_TRUE(picker.confirm) << "the card pick opened";
    ASSERT_FALSE(picker.offered.empty());
    auto card = picker.offered.front();
    EXPECT_FALSE(card->cardData->HasCustomArt());
    std::exchange(picker.confirm, nullptr)({card});
    StepFrames(3);

    auto* panel = DrawBroadPanel::Instance();
    ASSERT_TRUE(panel->IsOpen());
    auto corners = panel->drawBroad->gameObject()->GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
    const glm::vec2 low(corners[0]), high(corners[2]);
    auto at = [&](float u, float v) { return low + (high - low) * glm::vec2(u, v); };
    engine::Input::MoveMouse(at(0.15f, 0.3f));
    Step();
    engine::Input::PressMouseButton(0);
    Step();
    for (int i = 1; i <= 24; ++i) {
      const float t = static_cast<float>(i) / 24.0f;
      engine::Input::MoveMouse(at(0.15f + 0.7f * t, 0.3f + 0.4f * std::sin(t * 3.14159f)));
      Step();
    }
    engine::Input::ReleaseMouseButton(0);
    Step();
    Shoot("drawing-panel");

    Click(Centre(panel->ConfirmButton->gameObject()->GetComponent<engine::ui::RectTransform>()));
    StepFrames(3);
    EXPECT_FALSE(panel->IsOpen());
    ASSERT_TRUE(card->cardData->HasCustomArt()) << "the stroke is the card's new art";
    const int reward = rogue->GetPlayer()->data.Money() - moneyBefore;
    EXPECT_GE(reward, 20);
    EXPECT_LE(reward, 100);
    ASSERT_TRUE(window->IsShown());
    EXPECT_EQ(window->title->text(), "绘画完成");
    StepSeconds(0.3f);
    Shoot("paint-result");
    ClickOption("继续");
    EXPECT_FALSE(window->IsShown());
    EXPECT_TRUE(MyInput::IsEnabled()) << "nothing is left holding input";

    // Saved with the run: the record that was painted carries the same picture.
    ASSERT_TRUE(rogue->SaveCurrent());
    auto saved = Game::Rogue::SaveManager::Load();
    ASSERT_TRUE(saved);
    int painted = 0;
    for (const auto& record : saved->playerData.inventoryData)
      if (record && record->HasCustomArt()) {
        ++painted;
        EXPECT_EQ(*record->CustomArtPngData, *card->cardData->CustomArtPngData);
      }
    EXPECT_EQ(painted, 1);
  }

 private:
  bool windowed_ = false;
};

TEST_F(PaintingEvent, FromTheEventNodeToTheCardsNewArtSavedWithTheRun) {
  engine::Input::SetScreenSize(kWidth, kHeight);
  PlayThePaintingEvent();
}

TEST_F(PaintingEvent, AsAPlayerSeesItOnScreen) {
  if (!OpenWindow()) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
  PlayThePaintingEvent();
}

}  // namespace
