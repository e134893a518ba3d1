// The open console over the battle as a player sees it, drawn offscreen and saved
// as look-console.png: the grey echo of a line, a white message, a yellow
// warning, a red error and the box of proposals under the caret. Skipped where no
// GL 3.3 context can be made.
#include <gtest/gtest.h>

#include "battle/BattleManager.h"
#include "console/Selector.h"
#include "console/SimpleConsole.h"
#include "console/SimpleConsoleRenderer.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameBootstrap.h"
#include "game/OpponentSpeech.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"

namespace {

using engine::Input;
using engine::KeyCode;

class ConsoleLooks : public testsupport::EngineTest {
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
    return Game::Scene::Battle::BattleManager::Instance() != nullptr;
  }
  void Type(const std::string& text) {
    Input::TypeText(text);
    Step();
  }
  void Tap(KeyCode key) {
    Input::TapKey(key);
    Step();
  }

 private:
  bool windowed_ = false;
};

TEST_F(ConsoleLooks, TheOpenConsoleOverABattle) {
  if (!StartBattle()) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
  auto* console = Quillmoor::SimpleConsole::SimpleConsole::Instance();
  ASSERT_TRUE(console);
  Tap(KeyCode::BackQuote);
  ASSERT_TRUE(console->console->IsEnable());
  Type("sun add 2");
  Tap(KeyCode::Return);
  engine::Log::Info("[卡池统计] 生物池 总数: 12");
  engine::Log::Warning("[Resources] Asset not found: Textures/Example");
  Type("jump");
  Tap(KeyCode::Return);
  Type("hand pea");
  StepSeconds(0.3f);
  const auto& children = console->consoleRenderer->selector->transform().children();
  EXPECT_GT(children.size(), 2u) << "proposals are shown";
  engine::RenderPipeline::Render();
  EXPECT_FALSE(engine::Screenshot::Save("look-console").empty());
}

}  // namespace
