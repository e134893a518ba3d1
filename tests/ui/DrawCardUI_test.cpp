/*
 * Takes one chooser through its life: created hidden, shown, given an offer, clicked, given a
 * second offer, closed and destroyed. The offered cards are found among the chooser's child
 * objects, and the click is made by invoking the button's event directly, so no mouse position
 * takes part.
 */
#include "ui/BattleHudSupport.h"

#include "cards/view/UICardDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/Service.h"
#include "ui/cardlist/CardListWidgets.h"

namespace hudtests {
namespace {

using Game::Scene::Battle::IDrawCardChooser;

// The pick-one chooser: hidden until shown, the battle's chooser while it lives,
// one canvas card per offer, a click reporting that card, a new offer replacing
// the old one.
TEST_F(BattleHudTest, TheChooserOffersOneCanvasCardPerCandidateAndReportsTheClickedOne) {
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  engine::ui::EnsureRect(canvas);
  engine::World::BeginBatch();
  engine::GameObject* object = engine::GameObject::Create("DrawCardUI", &canvas->transform());
  auto* chooser = object->AddComponent<Game::UI::DrawCardUI>();
  engine::World::EndBatch();
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(Quillmoor::Service<IDrawCardChooser>::Get(), chooser);

  // Scans the children anew on each call, so call it again after a new offer; children without a
  // card driver are skipped.
  auto offered = [&] {
    std::vector<Game::UI::UICardDriver*> cards;
    for (engine::Transform* child : object->transform().children())
      if (auto* card = child->gameObject()->GetComponent<Game::UI::UICardDriver>()) cards.push_back(card);
    return cards;
  };
  std::vector<CardPtr> picked;
  chooser->ShowUI();
  EXPECT_TRUE(object->activeSelf());
  const auto first = Bare(3);
  chooser->Select(first, [&](CardPtr card) { picked.push_back(card); });
  auto cards = offered();
  ASSERT_EQ(cards.size(), 3u);
  auto* button = cards[1]->gameObject()->GetComponent<engine::ui::Button>();
  ASSERT_TRUE(button);
  button->onClick.Invoke();
  // The bare cards are alike, so only comparing pointers shows that the clicked card was the one
  // reported.
  EXPECT_EQ(picked, std::vector<CardPtr>{first[1]});

  chooser->Select(Bare(2), [&](CardPtr card) { picked.push_back(card); });
  Step();
  EXPECT_EQ(offered().size(), 2u) << "the old offer is gone";
  chooser->CloseUI();
  EXPECT_FALSE(object->activeSelf());

  // Destroyed at once because the service is checked without another frame.
  engine::DestroyImmediate(object);
  EXPECT_EQ(Quillmoor::Service<IDrawCardChooser>::Get(), nullptr);
}

}  // namespace
}  // namespace hudtests
