// The start of a new run in the game scene "Main": the opponent's speeches, the
// starting deck page by page, a creature and then a skill choice of three cards
// each, then the map; the tutorial run shows the map picture between its two map
// speeches and offers no card. The card choice is drawn offscreen and saved as
// look-start-choice.png, the opponent speaking in the scene as
// look-start-speaks.png and the starting deck as look-start-deck.png; the pictures are skipped without a GL 3.3 context.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/CardInventory.h"
#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/Card.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Text.h"
#include "events/dialogue/OpponentAI.h"
#include "framework/UserSetting.h"
#include "framework/camera/MainCameraMgr.h"
#include "game/GameBootstrap.h"
#include "game/StartScenePass.h"
#include "run/RogueManager.h"
#include "run/save/SaveManager.h"
#include "run/save/SceneDataBridge.h"
#include "run/scenes/SceneStart.h"
#include "run/scenes/SceneSwitcher.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"
#include "ui/DialogUI.h"

namespace {

using Game::Cards::CardClass;
using Game::Dialog::OpponentAI;
using Game::Rogue::RogueManager;
using Game::Scene::SceneStart;
using Game::Scene::SceneSwitcher;
using Game::Scene::SceneType;

// What the player met on the way through the start scene, read every frame.
struct Seen {
  // Per speech, in order: whether the map picture stood while it began.
  std::vector<bool> speechWithMap;
  // Per card choice: the classes of the offered cards and the first one's name.
  std::vector<std::vector<CardClass>> offers;
  std::vector<std::string> firstOffered;
  bool deckShown = false;
  bool glitchDuringSpeech = false;
  bool speaking = false;
  // Held weakly: a new choice may come at the address of the one it replaced.
  std::weak_ptr<const void> lastRow;
};

class StartScene : public testsupport::EngineTest {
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
    Quillmoor::UserSetting::SetNeedFlipCard(false);
    if (windowed_) testsupport::CloseOffscreenWindow();
    EngineTest::TearDown();
  }
  bool OpenWindow() {
    windowed_ = true;
    return testsupport::OpenOffscreenWindow(1280, 720);
  }
  void Open(bool tutorial) {
    Game::Rogue::SceneDataBridge::FirstPlayThisGame = tutorial;
    ASSERT_TRUE(game::GameBootstrap::Start("Main"));
    Step();
    ASSERT_TRUE(Scene()) << "a new run opens on the start scene";
  }
  static SceneStart* Scene() { return engine::FindObjectOfType<SceneStart>(); }
  static Game::Scene::Battle::CardInventory& Deck() { return *RogueManager::Instance()->GetPlayerCardInventory(); }

  void Look() {
    SceneStart* scene = Scene();
    auto* opponent = OpponentAI::Instance();
    const bool speaking = opponent && opponent->IsSpeaking;
    if (speaking && !seen.speaking) seen.speechWithMap.push_back(scene && scene->map && scene->map->activeSelf());
    seen.speaking = speaking;
    if (speaking) {
      const engine::FullScreenPass* glitch = engine::RenderPipeline::FindFullScreenPass(Game::MainCameraMgr::GlitchPass);
      seen.glitchDuringSpeech = seen.glitchDuringSpeech || (glitch && glitch->enabled);
    }
    if (!scene) return;
    if (scene->displayer && !scene->displayer->drivers.empty()) seen.deckShown = true;
    // A choice's cards come onto the table one after another; a new choice is a new controller.
    auto* row = scene->optionDisplayer.Get();
    if (!row || !row->controller || row->controller->optionList.empty() || row->controller->hasSelectedCard) return;
    if (seen.lastRow.lock() != row->controller) {
      seen.lastRow = row->controller;
      seen.offers.emplace_back();
      seen.firstOffered.emplace_back();
    }
    std::vector<CardClass> classes;
    for (const auto& driver : row->controller->optionList)
      if (driver && driver->GetCard() && driver->GetCard()->cardData) classes.push_back(driver->GetCard()->cardData->CardClass);
    seen.offers.back() = classes;
    const auto& first = row->controller->optionList.front();
    seen.firstOffered.back() = first && first->GetCard() && first->GetCard()->cardData ? first->GetCard()->cardData->CardName : "";
  }
  // Frame by frame, looking at every frame.
  void Watch(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
      Step();
      Look();
    }
  }
  static size_t Count(const Game::Scene::Battle::CardInventory& deck, CardClass type) {
    return static_cast<size_t>(std::count_if(deck.CardList.begin(), deck.CardList.end(),
                                             [&](const auto& record) { return record && record->CardClass == type; }));
  }
  // Steps until the starting deck waits for its presses.
  bool ReachDeck() {
    for (float t = 0; t < 40.0f; t += 0.1f) {
      if (gametests::SpeechWaits()) gametests::ClickThroughSpeech([this](float s) { Watch(s); });
      if (Scene() && gametests::StartSceneShowsDeck(*Scene())) return true;
      Watch(0.1f);
    }
    return false;
  }

  Seen seen;

 private:
  bool windowed_ = false;
};

TEST_F(StartScene, ANewRunAddsOneCreatureAndOneSkillAndGoesOnToTheMap) {
  Open(false);
  const size_t creatures = Count(Deck(), CardClass::Creature);
  const size_t skills = Count(Deck(), CardClass::Skill);
  const size_t size = Deck().CardList.size();
  ASSERT_TRUE(gametests::PassStartScene([this](float s) { Watch(s); }));
  EXPECT_EQ(SceneSwitcher::Instance()->CurrentSceneType, SceneType::OverWorld);
  EXPECT_EQ(seen.speechWithMap, std::vector<bool>(5, false))
      << "greeting, introduction, before the deck, before the choice, after it; no map picture";
  EXPECT_TRUE(seen.deckShown);
  const std::vector<std::vector<CardClass>> offered{std::vector<CardClass>(3, CardClass::Creature),
                                                    std::vector<CardClass>(3, CardClass::Skill)};
  EXPECT_EQ(seen.offers, offered) << "a creature choice, then a skill choice, three cards each";
  EXPECT_EQ(Deck().CardList.size(), size + 2);
  EXPECT_EQ(Count(Deck(), CardClass::Creature), creatures + 1);
  EXPECT_EQ(Count(Deck(), CardClass::Skill), skills + 1);
  ASSERT_EQ(seen.firstOffered.size(), 2u);
  for (const std::string& taken : seen.firstOffered)
    EXPECT_TRUE(std::any_of(Deck().CardList.end() - 2, Deck().CardList.end(),
                            [&](const auto& record) { return record && record->CardName == taken; }))
        << taken << " was taken into the deck";
  EXPECT_TRUE(seen.glitchDuringSpeech) << "the picture glitches while the opponent speaks";
  Watch(1.0f);
  const engine::FullScreenPass* glitch = engine::RenderPipeline::FindFullScreenPass(Game::MainCameraMgr::GlitchPass);
  EXPECT_TRUE(!glitch || !glitch->enabled) << "and is clear again on the map";
  EXPECT_FALSE(gametests::SpeechWaits());
}

TEST_F(StartScene, TheTutorialShowsTheMapBetweenItsTwoMapSpeechesAndOffersNoCard) {
  Open(true);
  const auto before = Deck().CardList;
  ASSERT_TRUE(gametests::PassStartScene([this](float s) { Watch(s); }));
  EXPECT_EQ(SceneSwitcher::Instance()->CurrentSceneType, SceneType::OverWorld);
  EXPECT_EQ(seen.speechWithMap, (std::vector<bool>{false, false, true, true, false}))
      << "greeting, first introduction, the two map speeches over the picture, then the farewell";
  EXPECT_TRUE(seen.deckShown);
  EXPECT_TRUE(seen.offers.empty());
  EXPECT_EQ(Deck().CardList, before) << "the tutorial's deck is the starting deck";
}

// p presses turn the p pages after the first, one more goes on: a deck that fits
// on one page needs exactly one.
class StartSceneDeckPages : public StartScene, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(StartSceneDeckPages, EachPressTurnsAPageAndOneMoreGoesOn) {
  const auto [deckSize, presses] = GetParam();
  Open(false);
  Game::Scene::Battle::CardInventory::Records records;
  for (int i = 0; i < deckSize; ++i) records.push_back(Deck().CardList[static_cast<size_t>(i) % Deck().CardList.size()]);
  Deck().Init(records);
  ASSERT_TRUE(ReachDeck());
  auto* shown = Scene()->displayer.Get();
  for (int press = 1; press <= presses; ++press) {
    EXPECT_EQ(shown->currentPage, press - 1);
    ASSERT_FALSE(gametests::SpeechWaits()) << "still on the deck before press " << press;
    gametests::PressThroughPage([this](float s) { Watch(s); });
    Watch(0.2f);
  }
  EXPECT_TRUE(gametests::SpeechWaits()) << "the last press goes on to the next speech";
}

INSTANTIATE_TEST_SUITE_P(Decks, StartSceneDeckPages,
                         ::testing::Values(std::pair{3, 1}, std::pair{8, 1}, std::pair{17, 3}));

TEST_F(StartScene, LooksOfTheOpponentSpeakingAndOfTheCardChoice) {
  if (!OpenWindow()) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
  Quillmoor::UserSetting::ShouldUseSwitchAnimation = false;
  Open(false);
  engine::Input::MoveMouse(glm::vec2(640.0f, 715.0f));
  // The greeting clicked away sentence by sentence, then the introduction in the scene's own view.
  for (int look = 0; seen.speechWithMap.size() < 2; ++look) {
    ASSERT_LT(look, 40) << "the introduction follows the greeting";
    Watch(OpponentAI::SentenceMinimumTime + 0.05f);
    if (seen.speechWithMap.size() >= 2 || !gametests::SpeechWaits()) continue;
    engine::Input::PressMouseButton(0);
    Watch(kFrame);
    engine::Input::ReleaseMouseButton(0);
    Watch(kFrame);
  }
  Watch(0.6f);
  auto* box = Game::UI::DialogUI::Instance();
  ASSERT_TRUE(box && box->text);
  EXPECT_FALSE(box->text->text().empty());
  engine::RenderPipeline::Render();
  EXPECT_FALSE(engine::Screenshot::Save("look-start-speaks").empty());

  // On to the creature choice, its three cards turned up and nothing taken.
  Quillmoor::UserSetting::SetNeedFlipCard(false);
  bool deckShot = false;
  for (float t = 0; t < 40.0f && !(Scene() && gametests::StartSceneOffer(*Scene())); t += 0.1f) {
    if (gametests::SpeechWaits()) {
      gametests::ClickThroughSpeech([this](float s) { StepSeconds(s); });
    } else if (Scene() && gametests::StartSceneShowsDeck(*Scene())) {
      if (!deckShot) {
        StepSeconds(1.0f);
        engine::RenderPipeline::Render();
        EXPECT_FALSE(engine::Screenshot::Save("look-start-deck").empty());
        deckShot = true;
      }
      gametests::PressThroughPage([this](float s) { StepSeconds(s); });
    } else {
      StepSeconds(0.1f);
    }
  }
  ASSERT_TRUE(Scene() && gametests::StartSceneOffer(*Scene()));
  StepSeconds(1.5f);
  engine::Input::MoveMouse(glm::vec2(640.0f, 715.0f));
  StepSeconds(0.3f);
  const auto* row = Scene()->optionDisplayer.Get();
  for (const auto& driver : row->controller->optionList) {
    const glm::vec3 at = engine::Camera::main()->WorldToScreenPoint(driver->transform().position());
    EXPECT_TRUE(at.x > 60 && at.x < 1220 && at.y > 60 && at.y < 660 && at.z > 0) << "an offered card in view";
  }
  engine::RenderPipeline::Render();
  EXPECT_FALSE(engine::Screenshot::Save("look-start-choice").empty());
}

}  // namespace
