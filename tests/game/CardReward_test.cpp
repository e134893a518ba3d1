// The card choice after a won battle, in the game scene over the authored
// content: refreshes with their costs and tips, the Epic refresh of a boss's
// group, taking a card into the deck and the save, the guards of Continue, the
// face-down and touch click rules, and the elite chain from the battle through
// the chest and the card choice to the map, resumed from the save at each step.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/CardInventory.h"
#include "battle/SceneBattle.h"
#include "cards/Card.h"
#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/config/CardPoolMgr.h"
#include "cards/config/CardPoolSO.h"
#include "cards/view/CardView.h"
#include "console/BattleCmds.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/input/MyInput.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "framework/UserSetting.h"
#include "framework/dressing/Button3D.h"
#include "game/GameBootstrap.h"
#include "game/OpponentSpeech.h"
#include "game/StartScenePass.h"
#include "run/RogueManager.h"
#include "run/save/SaveManager.h"
#include "run/save/SceneDataBridge.h"
#include "run/scenes/SceneSwitcher.h"
#include "run/scenes/cardoption/CardOptionDisplayer.h"
#include "run/scenes/cardoption/CardOptionReceiver.h"
#include "run/scenes/cardoption/SceneCardOption.h"
#include "run/scenes/chest/SceneChest.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "ui/menu/ConfirmUI.h"

namespace {

namespace battle = Game::Scene::Battle;
using Game::Cards::CardAccess;
using Game::Rogue::RogueManager;
using Game::Rogue::SaveManager;
using Game::Scene::CardOptionReceiver;
using Game::Scene::SceneCardOption;
using Game::Scene::SceneSwitcher;
using Game::Scene::SceneType;

// The frame length handed to StepSeconds, so a wait of four seconds is about 120 simulated frames.
constexpr float kFrame = 1.0f / 30.0f;

// SetUp and Resume both go through OpenMain, so a test starts the Main scene once by itself and
// again with each resume. Scene, deck and card pointers taken before a Resume belong to the
// earlier start and have to be fetched again afterwards.
class CardReward : public testsupport::EngineTest {
 protected:
  // The order matters: the asset root and the registrations must be in place before Main starts,
  // and the save is cleared first so that a run left by an earlier test cannot be picked up.
  void SetUp() override {
    EngineTest::SetUp();
    engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
    game::GameBootstrap::RegisterAll();
    SaveManager::ClearCurrent();
    OpenMain();
  }
  // The save, the bridge and the two click settings are reached through static calls and outlive
  // the fixture. They are put back here so that a test which turns on face-down cards or touch
  // mode does not change the next one.
  void TearDown() override {
    SaveManager::ClearCurrent();
    Game::Rogue::SceneDataBridge::Reset();
    Quillmoor::UserSetting::SetNeedFlipCard(false);
    Quillmoor::UserSetting::SetUseMobileClickType(false);
    EngineTest::TearDown();
  }
  // The stored settings are read at start-up; the cards lie face up and a click takes one.
  void OpenMain() {
    // A fatal assertion leaves just this helper, not its caller. When that happens during SetUp,
    // gtest skips the test body.
    ASSERT_TRUE(game::GameBootstrap::Start("Main"));
    Step();
    // Written after the start and one step, so the stored values cannot overwrite them. Because
    // Resume also comes through here, a resumed run has both settings off again.
    Quillmoor::UserSetting::SetNeedFlipCard(false);
    Quillmoor::UserSetting::SetUseMobileClickType(false);
    StepSeconds(1.0f, kFrame);
    // The start scene needs time to pass between its steps. The callback lends it this fixture's
    // stepping at kFrame.
    ASSERT_TRUE(gametests::PassStartScene([this](float seconds) { StepSeconds(seconds, kFrame); }));
  }
  // The run resumed from its save, as the menu's continue does.
  void Resume() {
    // The loaded save has to lie in the bridge before Main starts, otherwise the start would have
    // no run to continue. The three extra seconds after OpenMain give the saved scene time to be
    // entered before a caller looks at Current().
    Game::Rogue::SceneDataBridge::saveData = SaveManager::Load();
    ASSERT_TRUE(Game::Rogue::SceneDataBridge::saveData);
    OpenMain();
    StepSeconds(3.0f, kFrame);
  }
  static RogueManager& Run() { return *RogueManager::Instance(); }
  static SceneType Current() { return SceneSwitcher::Instance()->CurrentSceneType; }
  // Null when the current scene is of another type, so asserting the result also proves that the
  // card choice was reached.
  static SceneCardOption* Choice() { return dynamic_cast<SceneCardOption*>(SceneSwitcher::Instance()->currentScene.Get()); }
  // A draw that yields nothing becomes an empty group instead of a null dereference.
  static battle::CardConfigList Draw(CardAccess access, int count) {
    auto cards = Run().GetRandomCardDatas(access, count);
    return cards ? *cards : battle::CardConfigList{};
  }
  // A normal win's card choice with the given groups, its cards laid out.
  SceneCardOption* OpenChoice(const battle::RewardGroups& groups) {
    // The groups go in through the run's own LeadOn, as after a won battle, and not by switching
    // the scene directly. The wait covers the switch, so the pointer returned is that of the new
    // choice.
    Run().LeadOn(battle::BattleType::Normal, groups);
    StepSeconds(4.0f, kFrame);
    return Choice();
  }
  // Entries without a driver or a receiver are left out, so an index matches the place on the
  // table just when the list is complete. Tests that use an index therefore assert the size of 3
  // first.
  static std::vector<CardOptionReceiver*> Offered(SceneCardOption& scene) {
    std::vector<CardOptionReceiver*> offered;
    if (!scene.displayer || !scene.displayer->controller) return offered;
    for (auto& driver : scene.displayer->controller->optionList)
      if (driver)
        if (auto* receiver = driver->gameObject()->GetComponent<CardOptionReceiver>()) offered.push_back(receiver);
    return offered;
  }
  // Calls the handler directly with a default event. Pointer position, camera and input holds play
  // no part here; the refresh button test covers the path through real input.
  static void Click(CardOptionReceiver& card) {
    engine::ui::PointerEventData click;
    card.OnPointerClick(click);
  }
  // Counts by card type and not by record pointer, which lets a deck from before a resume be
  // compared with the one loaded after it.
  static size_t DeckCount(const battle::CardInventory& deck, Game::Cards::CardType type) {
    return static_cast<size_t>(std::count_if(deck.CardList.begin(), deck.CardList.end(),
                                             [&](const auto& record) { return record && record->CardType == type; }));
  }
};

TEST_F(CardReward, TheTwoRefreshesOfAVisitCostNothingThenFiveHealthWithTheirTips) {
  struct Case {
    int health;
    bool secondAllowed;
    int healthAfter;
  };
  // The cases stand around the price of five: 6 health pays and keeps 1, 5 would fall to 0 and is
  // refused, and 3 cannot pay at all. Each round opens a fresh choice in the same running game, so
  // the refresh count must start again from 0.
  for (const Case c : {Case{6, true, 1}, Case{5, false, 5}, Case{3, false, 3}}) {
    SCOPED_TRACE(c.health);
    SceneCardOption* scene = OpenChoice({Draw(CardAccess::Creature, 3), Draw(CardAccess::Skill, 3)});
    ASSERT_TRUE(scene && scene->RefreshTipText && scene->RefreshButton);
    // Health is changed behind the scene's back, and the step afterwards lets the tip and the
    // button catch up with it before they are read.
    Run().GetPlayer()->data.SetHealth(c.health);
    Step();
    EXPECT_EQ(scene->RefreshTipText->text, "第一次免费");
    EXPECT_EQ(scene->RefreshTipText->color, SceneCardOption::NormalTipColor);
    EXPECT_TRUE(scene->RefreshButton->Interactable());

    scene->RefreshButton->OnClick.Invoke();
    Step();
    EXPECT_EQ(scene->refreshCount, 1);
    EXPECT_EQ(Run().GetPlayer()->data.Health(), c.health) << "the first refresh is free";
    EXPECT_EQ(scene->RefreshTipText->text, "扣除五点血量");
    EXPECT_EQ(scene->RefreshTipText->color, SceneCardOption::PaidTipColor);
    EXPECT_EQ(scene->RefreshButton->Interactable(), c.secondAllowed);

    // Called directly and not through the button, so the refusal is tested in Refresh itself and
    // not just in the greyed button. With 5 health the count stays 1 and nothing is paid.
    scene->Refresh();
    Step();
    EXPECT_EQ(Run().GetPlayer()->data.Health(), c.healthAfter);
    EXPECT_EQ(scene->refreshCount, c.secondAllowed ? 2 : 1);
    // The tip empties once both refreshes are used. When the second is merely too dear, the price
    // stays on show although the button is grey.
    EXPECT_EQ(scene->RefreshTipText->text, c.secondAllowed ? "" : "扣除五点血量");
    EXPECT_FALSE(scene->RefreshButton->Interactable());

    // Never a third, also not on the next group.
    StepSeconds(1.0f, kFrame);
    // The waits on both sides matter: Continue is ignored while the table is still busy, and the
    // next group needs time to be laid out. The scene object stays the same from group to group,
    // which is why the old pointer is compared and used further.
    scene->Continue();
    StepSeconds(1.0f, kFrame);
    ASSERT_EQ(Choice(), scene);
    ASSERT_TRUE(scene->CurrentReward());
    EXPECT_EQ(scene->CurrentReward()->front()->CardClass, Game::Cards::CardClass::Skill);
    // The count belongs to the visit and not to the group: after two refreshes on the creatures it
    // is still 2 on the skills, and the refused call leaves the last point of health alone.
    if (c.secondAllowed) {
      EXPECT_FALSE(scene->CanRefreshCurrentOption());
      scene->Refresh();
      EXPECT_EQ(scene->refreshCount, 2);
      EXPECT_EQ(Run().GetPlayer()->data.Health(), 1);
    }
    Run().GetPlayer()->data.SetHealth(Run().GetPlayer()->data.MaxHealth());
  }
}

// The refresh button hears the real pointer through the table's pointer: it glows
// under it, a click refreshes, leaving it takes the glow away; greyed out, or
// while a panel holds the input, a click does nothing.
TEST_F(CardReward, TheRefreshButtonGlowsAndClicksUnderTheRealPointer) {
  SceneCardOption* scene = OpenChoice({Draw(CardAccess::Creature, 3), Draw(CardAccess::Skill, 3)});
  ASSERT_TRUE(scene && scene->RefreshButton && scene->RefreshButton->rendererGroup);
  // Five health allows the free refresh but not the paid one, so a single successful click takes
  // the button from usable to greyed.
  Run().GetPlayer()->data.SetHealth(5);
  Button3D* button = scene->RefreshButton.Get();
  ASSERT_FALSE(button->rendererGroup->allRenderers.empty());
  // The glow is read from the first renderer of the group, which stands for the whole button.
  engine::Renderer* face = button->rendererGroup->allRenderers.front().Get();
  ASSERT_TRUE(face && face->material());
  // The pointer target is projected from the button's world position through the main camera, so
  // it follows the button if the layout moves. The second point is 300 pixels off along y, clear
  // of the button.
  const glm::vec2 over(engine::Camera::main()->WorldToScreenPoint(button->transform().position()));
  const glm::vec2 away = over + glm::vec2(0.0f, 300.0f);
  auto glow = [&] { return face->material()->GetColor(button->EmissionPropertyName); };
  // Press and release each get a step of their own, so that the game sees both states of the mouse
  // button and not just the last one.
  auto click = [&] {
    engine::Input::PressMouseButton(0);
    Step();
    engine::Input::ReleaseMouseButton(0);
    Step();
  };

  engine::Input::MoveMouse(over);
  StepFrames(2);
  EXPECT_EQ(glow(), button->EmissionHighLightColor);
  engine::Input::MoveMouse(away);
  StepFrames(2);
  EXPECT_EQ(glow(), engine::Colors::black);
  engine::Input::MoveMouse(over);
  StepFrames(2);
  EXPECT_EQ(glow(), button->EmissionHighLightColor);
  // The pointer stays over the button here, so nothing but the hold can explain the ignored click.
  // The hold is given back under the same name it was taken with.
  MyInput::Handle("Panel");
  click();
  EXPECT_EQ(scene->refreshCount, 0) << "a panel holds the input";
  MyInput::ReturnHandle("Panel");
  click();
  EXPECT_EQ(scene->refreshCount, 1);
  EXPECT_FALSE(button->Interactable()) << "five health pays for no second refresh";
  // The pointer has not moved, so the glow must go out because the button became unusable, not
  // because the pointer left.
  EXPECT_EQ(glow(), engine::Colors::black);
  click();
  EXPECT_EQ(scene->refreshCount, 1) << "a greyed button ignores the click";
}

TEST_F(CardReward, ARefreshKeepsTheGroupsAccessAndSizeAndABossGroupStaysEpic) {
  auto pool = Game::Cards::CardPoolMgr::GetConfig(CardAccess::Creature);
  ASSERT_TRUE(pool);
  battle::CardConfigList epic;
  for (const auto& card : pool->cards)
    if (card && card->CardRarity == Game::Cards::CardRarity::Epic) epic.push_back(card);
  ASSERT_GE(epic.size(), 2u) << "the creature pool has Epic cards";

  // Two cards make a group of a size other than the usual three, so a refresh that ignored the
  // requested count would show up.
  const battle::CardConfigList boss(epic.begin(), epic.begin() + 2);
  for (int round = 0; round < 5; ++round) {
    // The draw is random and a single round could be Epic by luck, so it is repeated five times.
    // GetRefreshedReward is static and takes the old group as an argument, so no choice scene has
    // to be open.
    const auto refreshed = SceneCardOption::GetRefreshedReward(CardAccess::Creature, 2, boss);
    ASSERT_EQ(refreshed.size(), 2u);
    EXPECT_NE(refreshed[0], refreshed[1]) << "drawn without repetition";
    for (const auto& card : refreshed) {
      EXPECT_EQ(card->CardRarity, Game::Cards::CardRarity::Epic);
      EXPECT_NE(std::find(epic.begin(), epic.end(), card), epic.end()) << "from the same access";
    }
  }

  const auto skills = Draw(CardAccess::Skill, 3);
  ASSERT_EQ(skills.size(), 3u);
  // The access is worked out from the cards of the group: three skill cards give Skill. Passing it
  // back in below must then yield skills again.
  EXPECT_EQ(SceneCardOption::GetCurrentRewardAccess(skills), CardAccess::Skill);
  const auto refreshed = SceneCardOption::GetRefreshedReward(SceneCardOption::GetCurrentRewardAccess(skills), 3, skills);
  ASSERT_EQ(refreshed.size(), 3u);
  for (const auto& card : refreshed) EXPECT_EQ(card->CardClass, Game::Cards::CardClass::Skill);
}

TEST_F(CardReward, ATakenCardGoesIntoTheDeckAndTheSaveAndContinueNeverSkipsAGroup) {
  SceneCardOption* scene = OpenChoice({Draw(CardAccess::Creature, 3), Draw(CardAccess::Skill, 3)});
  ASSERT_TRUE(scene);
  auto offered = Offered(*scene);
  ASSERT_EQ(offered.size(), 3u);
  battle::CardInventory& deck = *Run().GetPlayerCardInventory();
  const size_t before = deck.CardList.size();
  // The record is taken before the click, while the driver still holds the card. Comparing the
  // pointers later shows that the deck received this very record and not a copy of it.
  auto taken = offered[1]->driver->GetCard()->cardData;

  Click(*offered[1]);
  EXPECT_EQ(deck.CardList.size(), before + 1);
  EXPECT_EQ(deck.CardList.back(), taken) << "the offered card's record itself";
  // No frame passes between the two clicks, so the lock on the group must be set by the first
  // click itself and not by a later update.
  Click(*offered[0]);
  EXPECT_EQ(deck.CardList.size(), before + 1) << "one card per group";
  // While the taken card is shown, Continue is ignored: the next group is not skipped.
  scene->Continue();
  Step();
  EXPECT_TRUE(scene->displayer->IsSelectionAnimating());
  // No further Continue is needed: once the taken card has been shown, the scene moves to the next
  // group by itself.
  StepSeconds(2.0f, kFrame);
  ASSERT_EQ(Current(), SceneType::CardOption);
  ASSERT_TRUE(scene->CurrentReward());
  EXPECT_EQ(scene->CurrentReward()->front()->CardClass, Game::Cards::CardClass::Skill);

  // The save holds the taken card and only the group still to choose from.
  auto save = SaveManager::Load();
  ASSERT_TRUE(save);
  EXPECT_EQ(save->currentSceneType, SceneType::CardOption);
  // Two groups were offered and one was answered, so one is left in the save.
  EXPECT_EQ(SaveManager::LoadCardOptionRewards(save.get()).size(), 1u);
  // Counted before the resume, because the deck reference belongs to the run that Resume replaces.
  // Everything below asks the run for its deck again.
  const size_t copiesOfTaken = DeckCount(deck, taken->CardType);
  Resume();
  ASSERT_EQ(Current(), SceneType::CardOption);
  EXPECT_EQ(DeckCount(*Run().GetPlayerCardInventory(), taken->CardType), copiesOfTaken);
  EXPECT_EQ(Run().GetPlayerCardInventory()->CardList.size(), before + 1);
  scene = Choice();
  ASSERT_TRUE(scene && scene->CurrentReward());
  EXPECT_EQ(scene->CurrentReward()->front()->CardClass, Game::Cards::CardClass::Skill);

  // Two Continues inside half a second end one group only; the last group leads to the map.
  scene->Continue();
  scene->Continue();
  StepSeconds(4.0f, kFrame);
  EXPECT_EQ(Current(), SceneType::OverWorld);
  save = SaveManager::Load();
  ASSERT_TRUE(save);
  EXPECT_EQ(save->currentSceneType, SceneType::OverWorld);
  // With no groups left in the save, a resume on the map has no old rewards to offer a second
  // time.
  EXPECT_TRUE(SaveManager::LoadCardOptionRewards(save.get()).empty());
}

TEST_F(CardReward, FaceDownCardsTurnOnTheFirstClickAndTouchModeTakesOnlyThroughTheConfirmButton) {
  // Both settings must be on before the choice opens, since the cards are laid face down or face
  // up when they are dealt.
  Quillmoor::UserSetting::SetNeedFlipCard(true);
  Quillmoor::UserSetting::SetUseMobileClickType(true);
  SceneCardOption* scene = OpenChoice({Draw(CardAccess::Creature, 3)});
  ASSERT_TRUE(scene);
  auto offered = Offered(*scene);
  ASSERT_EQ(offered.size(), 3u);
  battle::CardInventory& deck = *Run().GetPlayerCardInventory();
  const size_t before = deck.CardList.size();
  for (auto* card : offered) EXPECT_FALSE(card->IsTurnFront);

  Click(*offered[0]);
  EXPECT_TRUE(offered[0]->IsTurnFront);
  EXPECT_EQ(deck.CardList.size(), before) << "the first click only turns the card";
  // The clicks alternate on purpose. This one turns the third card, the next marks the first,
  // which already lies face up, and the last marks the third, so the outline has to move from one
  // to the other.
  Click(*offered[2]);
  Click(*offered[0]);
  Click(*offered[2]);
  // A missing view or sprite counts as not outlined. The check on the third card therefore also
  // proves that the outline can be found at all.
  auto outlined = [](CardOptionReceiver* card) {
    auto* view = dynamic_cast<Game::Cards::CardView*>(card->driver->CardView);
    return view && view->outlineSprite && view->outlineSprite->gameObject()->activeSelf();
  };
  EXPECT_FALSE(outlined(offered[0])) << "marking a second card moves the outline";
  EXPECT_TRUE(outlined(offered[2]));
  EXPECT_EQ(deck.CardList.size(), before) << "marking takes nothing";

  auto* confirm = Game::UI::ConfirmUI::Instance();
  ASSERT_TRUE(confirm && confirm->ConfirmButton);
  EXPECT_TRUE(confirm->ConfirmButton->gameObject()->activeSelf());
  auto marked = offered[2]->driver->GetCard()->cardData;
  // In touch mode this is the step that takes the card: the deck has not grown through four clicks
  // and now grows by the marked one.
  confirm->ConfirmButton->onClick.Invoke();
  EXPECT_EQ(deck.CardList.size(), before + 1);
  EXPECT_EQ(deck.CardList.back(), marked);
}

TEST_F(CardReward, WithoutGroupsTheChoiceOffersThreeCreaturesThenThreeSkills) {
  // Switching straight to the scene leaves out LeadOn and hands over no groups, so the scene must
  // draw its own.
  SceneSwitcher::Instance()->Switch(SceneType::CardOption);
  StepSeconds(4.0f, kFrame);
  SceneCardOption* scene = Choice();
  ASSERT_TRUE(scene && scene->rewards);
  ASSERT_EQ(scene->rewards->size(), 2u);
  EXPECT_EQ(scene->rewards->front().size(), 3u);
  EXPECT_EQ(scene->rewards->back().size(), 3u);
  for (const auto& card : scene->rewards->front()) EXPECT_EQ(card->CardClass, Game::Cards::CardClass::Creature);
  for (const auto& card : scene->rewards->back()) EXPECT_EQ(card->CardClass, Game::Cards::CardClass::Skill);
  // Three and not six: just the first group lies on the table.
  EXPECT_EQ(Offered(*scene).size(), 3u);
}

// An elite battle won leads to the chest, the chest to the card choice and the
// card choice to the map; the save follows each step and a resume lands there.
TEST_F(CardReward, TheEliteChainRunsFromTheBattleThroughTheChestAndTheChoiceToTheMap) {
  auto config = Run().GetNextBattleConfig(battle::BattleType::Elite);
  ASSERT_TRUE(config);
  // The callback keeps its own copy of the config, so it stays usable whenever the switch gets
  // round to running it.
  SceneSwitcher::Instance()->Switch(SceneType::Battle, [config](Game::Scene::SceneBase* scene) {
    if (auto* fight = dynamic_cast<battle::SceneBattle*>(scene)) fight->Init(config);
  });
  StepSeconds(6.0f, kFrame);
  ASSERT_EQ(Current(), SceneType::Battle);
  auto step = [this](float seconds) { StepSeconds(seconds, kFrame); };
  gametests::ClickThroughBattleStart(step);
  Game::ConsoleCmds::BattleCmds::Win();
  // The win is followed by speech that waits for clicks, so each round clicks through it and then
  // lets a second pass. The limit of 30 rounds turns a battle that does not end into a failed
  // check below instead of an endless loop.
  for (int second = 0; second < 30 && Current() == SceneType::Battle; ++second) {
    gametests::ClickThroughSpeech(step);
    step(1.0f);
  }
  step(2.0f);

  // Inside this test the name hides the fixture's Step(), so time passes through StepSeconds or
  // the lambda above.
  struct Step {
    SceneType scene;
    std::vector<SceneType> chain;
    size_t groups;
  };
  // Checks the live scene and its save, then resumes and checks the same place again. Each call
  // restarts Main, so what a test wants to hold on to must be fetched after it. Its fatal
  // assertions end just this lambda.
  auto expectSaved = [&](const Step& step) {
    SCOPED_TRACE(Quillmoor::EnumToString(step.scene));
    ASSERT_EQ(Current(), step.scene);
    auto save = SaveManager::Load();
    ASSERT_TRUE(save);
    EXPECT_EQ(save->currentSceneType, step.scene);
    EXPECT_EQ(save->pendingSceneChain, step.chain);
    EXPECT_EQ(SaveManager::LoadCardOptionRewards(save.get()).size(), step.groups);
    Resume();
    EXPECT_EQ(Current(), step.scene) << "resumed where it was saved";
    EXPECT_EQ(SceneSwitcher::Instance()->GetPendingSceneChainSnapshot(), step.chain);
  };

  // The card groups are already in the save while the chest is open, and the choice still waits in
  // the pending chain.
  expectSaved({SceneType::Chest, {SceneType::CardOption}, 2});
  const size_t itemsBefore = Run().GetPlayer()->data.itemData.size();
  auto* chest = dynamic_cast<Game::Scene::SceneChest*>(SceneSwitcher::Instance()->currentScene.Get());
  ASSERT_TRUE(chest);
  testsupport::LogCapture log;
  // Two clicks in a row with no step between them must not give two items.
  chest->OnClickGift();
  chest->OnClickGift();
  StepSeconds(4.0f, kFrame);
  // One item however often it is clicked (none when the drawn item has no logic yet).
  const size_t gained = log.Contains("no item logic class") ? 0u : 1u;
  EXPECT_EQ(Run().GetPlayer()->data.itemData.size(), itemsBefore + gained);

  // Entering the choice takes it off the chain, while both of its groups are still open.
  expectSaved({SceneType::CardOption, {}, 2});
  SceneCardOption* scene = Choice();
  ASSERT_TRUE(scene);
  const size_t deckBefore = Run().GetPlayerCardInventory()->CardList.size();
  // Each round takes the first card and waits for the scene to bring up the next group, or to
  // leave for the map after the second.
  for (int group = 0; group < 2; ++group) {
    auto offered = Offered(*scene);
    ASSERT_FALSE(offered.empty());
    Click(*offered.front());
    StepSeconds(2.0f, kFrame);
  }
  EXPECT_EQ(Run().GetPlayerCardInventory()->CardList.size(), deckBefore + 2);
  expectSaved({SceneType::OverWorld, {}, 0});
  // Repeated on purpose: expectSaved has just resumed, so this time the two cards are counted in
  // the deck loaded from the save.
  EXPECT_EQ(Run().GetPlayerCardInventory()->CardList.size(), deckBefore + 2);
}

}  // namespace
