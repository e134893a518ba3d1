// The item bar: one button per owned item, the fly-in from the middle of the
// screen, the counter label, the flash, the tooltip, and the buttons going.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/Service.h"
#include "items/IItemBar.h"
#include "items/PassiveItem.h"
#include "support/EngineFixture.h"
#include "ui/items/ItemButton.h"
#include "ui/items/ItemRenderer.h"
#include "ui/widgets/CustomImage.h"

namespace {

using Game::ITEM::ItemType;
using Game::ITEM::PassiveItem;
using Game::UI::ItemButton;
using Game::UI::ItemRenderer;

// Name and description are the same for every type, so the tests tell items apart by type alone.
// The second argument decides whether the button shows its counter label.
std::shared_ptr<PassiveItem> Item(ItemType type, bool counts = false) {
  auto item = std::make_shared<PassiveItem>();
  item->type = type;
  item->Name = "大葱";
  item->Description = "每放置 5 张卡牌，获得 1 点阳光。";
  item->IsShowCounter = counts;
  return item;
}

// The bar is built inside a world batch and given one frame, so each test starts with an empty bar
// that is awake. Tests that are not about the fly-in switch it off to look at the finished button
// right away.
class ItemBarTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::World::BeginBatch();
    bar = ItemRenderer::Build(*engine::GameObject::Create("RunUI"));
    engine::World::EndBatch();
    StepFrames(1);
  }
  // Counts the objects under the content parent, not the entries of buttonDic: the dictionary is
  // keyed by type, so a duplicate button would not show in its size.
  int Buttons() const { return static_cast<int>(bar->itemContentParent->transform().children().size()); }
  // A button without a CanvasGroup has nothing fading it and counts as fully opaque.
  static float Alpha(ItemButton* button) {
    auto* group = button->gameObject()->GetComponent<engine::ui::CanvasGroup>();
    return group ? group->alpha() : 1.0f;
  }
  ItemRenderer* bar = nullptr;
};

TEST_F(ItemBarTest, ANewItemShowsInTheMiddleThenFliesToItsPlace) {
  EXPECT_EQ(Quillmoor::Service<Game::ITEM::IItemBar>::Get(), bar) << "the item list's bar while enabled";
  auto item = Item(ItemType::Scallion);
  bar->AddItem(*item);
  bar->AddItem(*item);
  ASSERT_EQ(Buttons(), 1) << "the same item twice makes one button";
  ItemButton* real = bar->ButtonOf(ItemType::Scallion);
  ASSERT_TRUE(real);
  EXPECT_TRUE(bar->IsFlying());
  EXPECT_FLOAT_EQ(Alpha(real), 0.0f) << "hidden while its copy flies";
  StepSeconds(0.1f);
  // One is the real button, which already holds its place in the bar at alpha 0; the other is the
  // copy seen flying.
  EXPECT_EQ(engine::FindObjectsOfType<ItemButton>().size(), 2u) << "the flying copy";
  StepSeconds(1.0f);
  EXPECT_FALSE(bar->IsFlying());
  EXPECT_FLOAT_EQ(Alpha(real), 1.0f);
  // The flight is over before the copy has to be gone, so its removal gets one more frame.
  StepFrames(1);
  EXPECT_EQ(engine::FindObjectsOfType<ItemButton>().size(), 1u) << "the copy is gone";

  auto other = Item(ItemType::Cola);
  bar->AddItem(*other);
  StepSeconds(1.2f);
  ItemButton* second = bar->ButtonOf(ItemType::Cola);
  ASSERT_TRUE(second);
  // The y axis points up, so the smaller y is the lower button.
  EXPECT_LT(second->transform().position().y, real->transform().position().y) << "stacked below the first";

  bar->RemoveItem(*item);
  StepFrames(2);
  EXPECT_EQ(Buttons(), 1);
  EXPECT_FALSE(bar->ButtonOf(ItemType::Scallion));
}

TEST_F(ItemBarTest, WithoutAnythingToFlyOverTheButtonIsShownInPlace) {
  bar->playFlyInAnimation = false;
  auto item = Item(ItemType::Cola);
  bar->AddItem(*item);
  ASSERT_TRUE(bar->ButtonOf(ItemType::Cola));
  EXPECT_FALSE(bar->IsFlying());

  // A bar on no canvas: nowhere for the copy to fly.
  engine::World::BeginBatch();
  // This bar has no canvas above it, and its fly-in switch is not touched, so the missing canvas
  // alone has to make it skip the flight. The batch lets the prefab and the content parent be
  // assigned before the bar wakes.
  engine::GameObject* bare = engine::GameObject::Create("BareBar");
  engine::GameObject* content = engine::GameObject::Create("Content", &bare->transform());
  auto* lonely = bare->AddComponent<ItemRenderer>();
  lonely->itemButtonPrefab = bar->itemButtonPrefab;
  lonely->itemContentParent = engine::ui::EnsureRect(content);
  engine::World::EndBatch();
  // The item is a temporary that may be gone once this statement ends, so the checks below look
  // only at the button.
  lonely->AddItem(*Item(ItemType::Mouse));
  ItemButton* shown = lonely->ButtonOf(ItemType::Mouse);
  ASSERT_TRUE(shown);
  EXPECT_FALSE(lonely->IsFlying());
  EXPECT_FLOAT_EQ(Alpha(shown), 1.0f);
}

TEST_F(ItemBarTest, TheCounterLabelFollowsTheItemsCounter) {
  bar->playFlyInAnimation = false;
  auto counting = Item(ItemType::Scallion, true);
  auto plain = Item(ItemType::Cola, false);
  bar->AddItem(*counting);
  bar->AddItem(*plain);
  engine::ui::Text* label = bar->ButtonOf(ItemType::Scallion)->text.Get();
  ASSERT_TRUE(label);
  EXPECT_TRUE(label->gameObject()->activeInHierarchy());
  EXPECT_EQ(label->text(), "0") << "the template's text until the first change";
  // The label changes within the call: no step lies between setting the counter and reading the
  // text.
  counting->SetCounter(3);
  EXPECT_EQ(label->text(), "3");
  EXPECT_FALSE(bar->ButtonOf(ItemType::Cola)->text->gameObject()->activeInHierarchy());

  // A copy of the item shares its events, so the bar hears it too.
  auto copy = counting->Clone();
  copy->SetCounter(4);
  EXPECT_EQ(label->text(), "4");

  bar->RemoveItem(*counting);
  // The frame lets the removed button really go. Without it the two calls below could reach a
  // button that still exists and would prove nothing about the unsubscribing.
  StepFrames(1);
  counting->SetCounter(1);  // nothing left listening to a freed button
  counting->TriggerEffectFeedback();
}

// Takes the second flash while the first has the icon enlarged. If the flash took the current look
// as its base, each interrupted flash would leave the icon a little larger or tinted for good.
TEST_F(ItemBarTest, ASecondFlashStartsAgainFromTheBaseLook) {
  bar->playFlyInAnimation = false;
  auto item = Item(ItemType::Cola);
  bar->AddItem(*item);
  ItemButton* button = bar->ButtonOf(ItemType::Cola);
  Game::UI::CustomImage* icon = button->Icon.Get();
  ASSERT_TRUE(icon);
  item->TriggerEffectFeedback();
  StepSeconds(0.1f);
  EXPECT_GT(icon->transform().localScale().x, 1.01f) << "growing";
  item->TriggerEffectFeedback();
  // Read straight after the second trigger with no step between, so the reset has to happen inside
  // the call, before the new growth begins.
  EXPECT_FLOAT_EQ(icon->transform().localScale().x, 1.0f) << "restarted from scale 1";
  EXPECT_FLOAT_EQ(icon->color().r, button->iconBaseColor.r);
  StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(icon->transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(icon->color().r, button->iconBaseColor.r) << "back to the base colour";
}

TEST_F(ItemBarTest, TheTooltipIsTheColouredNameThenTheDescription) {
  bar->playFlyInAnimation = false;
  auto item = Item(ItemType::Scallion);
  item->rarity = Game::ITEM::ItemRarity::Rare;
  bar->AddItem(*item);
  auto lines = bar->ButtonOf(ItemType::Scallion)->GetMessage();
  ASSERT_TRUE(lines);
  // More lines may follow; only the first two are fixed by this test.
  ASSERT_GE(lines->size(), 2u);
  // The rarity picks the colour, here the one for Rare. The comparison is exact, down to the mixed
  // case of the colour code.
  EXPECT_EQ((*lines)[0].Content, "<size=130%><color=#00FFff>大葱</color></size>");
  EXPECT_NE((*lines)[1].Content.find("每放置 5 张卡牌"), std::string::npos);
}

// Seven items at five a frame need two frames: five at once, the other two after one step. The
// buttons stay part of the fill until all exist and only then grow in.
TEST_F(ItemBarTest, ABatchFillsTheBarFiveAFrameThenEveryButtonAppears) {
  std::vector<std::shared_ptr<PassiveItem>> items;
  // The types 0 to 6 must differ, since the bar keeps one button per type. Scissor is not among
  // them, so its absence later shows that the fill cleared the old button.
  for (int type = 0; type < 7; ++type) items.push_back(Item(static_cast<ItemType>(type)));
  bar->AddItem(*Item(ItemType::Scissor));
  // The coroutine runs up to its first suspension inside StartCoroutine, which is why five buttons
  // exist before any step.
  auto filling = bar->StartCoroutine(bar->Render(items));
  // The flag is true while the fill is running and false once it has finished.
  EXPECT_TRUE(bar->isLoadingComplete);
  EXPECT_EQ(bar->buttonDic.size(), 5u) << "five in the first frame; the old button cleared";
  EXPECT_FALSE(bar->ButtonOf(ItemType::Scissor));
  StepFrames(1);
  EXPECT_EQ(bar->buttonDic.size(), 7u);
  StepFrames(3);
  EXPECT_FALSE(filling.IsRunning());
  EXPECT_FALSE(bar->isLoadingComplete);
  ItemButton* first = bar->ButtonOf(ItemType::Scallion);
  ASSERT_TRUE(first);
  // The routine has ended while the scale is still below 1, so the growth runs on its own and
  // nobody can take the end of the fill for the end of the animation.
  EXPECT_LT(first->transform().localScale().x, 1.0f) << "growing in";
  StepSeconds(0.6f);
  for (auto& [type, button] : bar->buttonDic) {
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Alpha(button.Get()), 1.0f);
  }
}

}  // namespace
