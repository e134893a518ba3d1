// What the player reads when pointing at things, drawn offscreen and saved for
// people to look at: look-describe-hand.png (a hand card's window with the card
// its skill names previewed beside it), look-describe-item.png (an item's
// window) and look-picker-sorted.png (the card picker over a deck sorted by
// rarity, two cards picked). Skipped where no GL 3.3 context can be made.
#include <gtest/gtest.h>

#include "battle/BattleManager.h"
#include "battle/HandManager.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardFactory.h"
#include "cards/IItemQuery.h"
#include "cards/describe/CardInfo.h"
#include "cards/describe/DescriberMessageUtils.h"
#include "cards/view/UICardDriver.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Service.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameBootstrap.h"
#include "game/OpponentSpeech.h"
#include "items/PassiveItem.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"
#include "ui/UICardDisplayManager.h"
#include "ui/describe/Describer.h"
#include "ui/describe/DescriptionWindow.h"

namespace {

namespace battle = Game::Scene::Battle;
using Game::Cards::CardFactory;
using Game::Cards::CardType;

// One item, as the item list would answer for it.
class OneItem : public Game::ITEM::IItemQuery {
 public:
  // Shares ownership of the item, so it stays alive as long as this query does.
  explicit OneItem(ItemPtr item) : item_(std::move(item)) {}
  // Answers for whatever type is asked, as does GetItemData below, which hands out the same item
  // each time. That is enough for a test that shows a single item.
  bool PlayerHasItem(Game::ITEM::ItemType) const override { return true; }
  // No text is ever recognised as an item name here, so a description cannot lead on to further
  // items.
  std::optional<Game::ITEM::ItemType> ParseItemType(const std::string&) const override { return std::nullopt; }
  ItemPtr GetItemData(Game::ITEM::ItemType) const override { return item_; }
  Game::ITEM::ItemType GetType(const Game::ITEM::PassiveItem& i) const override { return i.type; }
  std::string GetName(const Game::ITEM::PassiveItem&) const override { return "瓶装阳光"; }
  std::string GetRichTextName(const Game::ITEM::PassiveItem&) const override {
    return "<size=125%><color=#FFD84A>瓶装阳光</color></size>";
  }
  // The text carries a card reference in braces, so the window is drawn with a line that names a
  // card as well as plain words.
  std::string GetDescription(const Game::ITEM::PassiveItem&) const override {
    return "每场战斗开始时获得 50 阳光，并将一张{CardType.SmallShroom}加入手牌";
  }

 private:
  ItemPtr item_;
};

// Each test opens an offscreen window, plays the tutorial battle up to a settled state, brings up
// one piece of the description interface and saves a picture. The checks cover only that the right
// objects are shown and that the image was written; how it looks is left to the person who opens
// it.
class DescriptionLooks : public testsupport::EngineTest {
 protected:
  void TearDown() override {
    if (windowed_) testsupport::CloseOffscreenWindow();
    EngineTest::TearDown();
  }
  bool StartBattle() {
    // Set before the window is opened, so TearDown closes up after a failed attempt and a skipped
    // test too.
    windowed_ = true;
    if (!testsupport::OpenOffscreenWindow(1280, 720)) return false;
    game::GameBootstrap::RegisterAll();
    game::BattleSceneBuilder::SetBattleName("tutorial");
    if (!game::GameBootstrap::Start("Main")) return false;
    StepSeconds(3.0f);
    // The start of the battle is clicked through first, so that it does not stand in the way of
    // the pointing and the pictures that follow.
    gametests::ClickThroughBattleStart([this](float seconds) { StepSeconds(seconds); });
    return battle::BattleManager::Instance() && battle::HandManager::Instance();
  }
  void Shoot(const std::string& name) {
    // The frame is drawn explicitly just before saving, so the picture shows the state the test
    // has reached. An empty result from Save means that no image was written.
    engine::RenderPipeline::Render();
    EXPECT_FALSE(engine::Screenshot::Save(name).empty());
  }
  bool windowed_ = false;
};

TEST_F(DescriptionLooks, AHandCardsWindowPreviewsTheCardItNames) {
  if (!StartBattle()) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
  auto* hand = battle::HandManager::Instance();
  for (CardType type : {CardType::PeaShooter, CardType::Colony, CardType::Sunflower})
    hand->Join(CardFactory::CreateCard(type));
  StepSeconds(1.0f);
  Game::Cards::CardDriver* colony = nullptr;
  // The hand may also hold cards dealt by the battle, so the card is searched by type and not by
  // position. If several match, the last one is taken.
  for (const auto& card : hand->GetAllHandsCard())
    if (card->cardData->CardType == CardType::Colony) colony = hand->GetDriver(card);
  ASSERT_TRUE(colony);
  auto* info = colony->gameObject()->GetComponent<Game::UI::CardInfo>();
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->IsEnable()) << "switched on as it joined the hand";
  // Pointing at it with the mouse: the hover check finds it on the table.
  engine::Input::MoveMouse(glm::vec2(engine::Camera::main()->WorldToScreenPoint(colony->transform().position())));
  // The window opens through the hover check and not by a direct call, so frames have to pass
  // before it can be examined.
  StepSeconds(1.0f);
  auto* window = Game::UI::Describer::MainWindowOfScene();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->gameObject()->activeSelf());
  EXPECT_GE(window->cardPreviewWindows.size(), 1u) << "the small shroom it adds";
  Shoot("look-describe-hand");
}

TEST_F(DescriptionLooks, AnItemsWindow) {
  if (!StartBattle()) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
  auto item = std::make_shared<Game::ITEM::PassiveItem>();
  item->type = Game::ITEM::ItemType::BottledSun;
  OneItem items(item);
  // Installed for this scope only. The query is declared before it and so is destroyed after it,
  // which keeps the service from ever pointing at a dead object.
  Quillmoor::ScopedService<Game::ITEM::IItemQuery> installed(&items);
  // What an item icon hands out: its lines, from the item reference.
  Game::UI::DescriberMessageUtils::MessageList lines;
  Game::UI::DescriberMessageUtils::ContentSet seen;
  Game::UI::DescriberMessageUtils::AddItemReferenceMessages(lines, {item}, &seen, "#37495bb7", 0.7f);
  ASSERT_FALSE(lines.empty());
  auto* window = Game::UI::Describer::MainWindowOfScene();
  ASSERT_TRUE(window);
  // Only a stand for the window to be placed against, with no picture of its own. It shares the
  // window's parent, so both are laid out in the same space.
  engine::GameObject* icon = engine::GameObject::Create("ItemIcon", window->transform().parent());
  engine::ui::EnsureRect(icon)->SetAnchoredPosition({-700.0f, 300.0f});
  window->Show(&lines);
  // The window follows the icon's transform, shifted by 0.12 along x so that it stands beside the
  // icon.
  window->SetPos(&icon->transform(), glm::vec3(0.12f, 0.0f, 0.0f));
  StepSeconds(1.0f);
  Shoot("look-describe-item");
}

TEST_F(DescriptionLooks, ThePickerOverASortedDeck) {
  if (!StartBattle()) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
  std::vector<std::shared_ptr<Game::Cards::Card>> deck;
  // Twelve cards in mixed order with repeats, three PeaShooter and two each of Thunder and
  // Sunflower, so the sort has work to do and equal cards are in the picture.
  for (CardType type : {CardType::Thunder, CardType::PeaShooter, CardType::ElectronicRepeater, CardType::Sunflower,
                        CardType::BoneShooter, CardType::PeaShooter, CardType::Colony, CardType::SnowPeaShooter,
                        CardType::TorchNuts, CardType::Sunflower, CardType::PeaShooter, CardType::Thunder})
    deck.push_back(CardFactory::CreateCard(type));
  auto* picker = Game::UI::UICardDisplayManager::Instance();
  ASSERT_TRUE(picker);
  picker->OpenForSelection(deck, nullptr, Game::UI::UICardDisplayManager::SortType::ByRarity, 1, 2, "", true, nullptr);
  StepSeconds(1.0f);
  // These are the cards as the picker shows them, not in deck order. The list is copied before the
  // clicks, so picking a card cannot shift the entries used here.
  auto shown = picker->ShownDrivers();
  // The second pick uses index 2, so at least three cards must be shown.
  ASSERT_GE(shown.size(), 3u);
  picker->OnPoolCardClicked(shown[0]);
  picker->OnPoolCardClicked(shown[2]);
  EXPECT_TRUE(picker->CanConfirm());
  // Lets the picker take up both picks on screen before the picture is drawn.
  StepSeconds(0.3f);
  Shoot("look-picker-sorted");
  picker->Exit();
}

}  // namespace
