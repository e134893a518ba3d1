/*
 * Checks hover panels and three small layout and image widgets against a stepped engine world. The
 * cases build their own objects, mostly between BeginBatch and EndBatch, then either step frames
 * or call the widget directly and read the result back. Stepping matters where work is deferred:
 * the hover stack notices its lost target within two frames, and a colour tween needs game time to
 * pass. Layout, material copies and the phase flag are read with no step in between, so those
 * calls must take effect before they return.
 */
#include <gtest/gtest.h>

#include "cards/describe/HoverUIMessage.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/event/EventMgrCoroutine.h"
#include "support/EngineFixture.h"
#include "ui/hover/HoverUI.h"
#include "ui/widgets/CustomImage.h"
#include "ui/widgets/CustomVerticalLayoutGroup.h"
#include "ui/widgets/SquareImageConstraint.h"

namespace {

using Game::UI::HoverUI;
using Game::UI::HoverUIMessage;

class HoverAndWidgetsTest : public testsupport::EngineTest {};

TEST_F(HoverAndWidgetsTest, PanelsScaleWithTheTargetsDistanceWithinTheirLimits) {
  // The message has no target transform, so the distance passed to ScaleFor is the sole source of
  // the expected scale.
  HoverUIMessage message(nullptr, false);
  // The middle row gives scale 1 at distance 0.5. A plain inverse ratio from there would give 2.0
  // at 0.25 and 0.25 at 2.0; the rows expect 1.2 and 0.5 instead, where the limits take over.
  const std::pair<float, float> rows[] = {{0.25f, 1.2f}, {0.5f, 1.0f}, {2.0f, 0.5f}};
  for (auto [distance, scale] : rows) EXPECT_FLOAT_EQ(HoverUI::ScaleFor(message, distance), scale) << distance;
  // An info made empty has a list to add to.
  Game::UI::HoverPanelInfo empty;
  empty.AddContent(Game::UI::PanelContent("t", "m"));
  EXPECT_EQ(empty.contents.size(), 1u);
  EXPECT_EQ(Game::UI::HoverPanelInfo("a", "b").contents[0].Message, "b");
}

TEST_F(HoverAndWidgetsTest, TheStackClearsWhenItsTargetGoesAndSitsOutTheActionPhase) {
  engine::World::BeginBatch();
  engine::GameObject* host = engine::GameObject::Create("HoverUI");
  engine::GameObject* root = engine::GameObject::Create("ViewRoot", &host->transform());
  auto* hover = host->AddComponent<HoverUI>();
  // ViewRoot is a child, apart from the host that carries HoverUI. Hiding the stack switches off
  // the child, while the component on the host stays active and can still react to events.
  hover->ViewRoot = root;
  hover->canvasGroup = host->AddComponent<engine::ui::CanvasGroup>();
  engine::GameObject* target = engine::GameObject::Create("Cover");
  engine::World::EndBatch();
  hover->ShowPanel(HoverUIMessage(&target->transform(), false));
  EXPECT_TRUE(root->activeSelf());
  engine::Destroy(target);
  // The target's end is noticed by frame work, so the test allows two frames. The stored message
  // must be cleared as well as the view hidden, or it would still refer to a transform that is
  // gone.
  StepFrames(2);
  EXPECT_FALSE(hover->tempUIMessage);
  EXPECT_FALSE(root->activeSelf());

  using Quillmoor::Event::EventMgrCoroutine;
  // No frame is stepped before the flag is read, so the handler has to run inside StartCoroutine,
  // up to the point where IsAble changes.
  hover->StartCoroutine(EventMgrCoroutine::Trigger<EventDefine_Game::OnBattleStartCoroutine>());
  EXPECT_FALSE(hover->IsAble) << "the action phase has begun";
  hover->StartCoroutine(EventMgrCoroutine::Trigger<EventDefine_Game::OnBattleEndCoroutine>());
  EXPECT_TRUE(hover->IsAble);
  EXPECT_TRUE(host->activeSelf()) << "the host stays on to hear the phase end";
}

TEST_F(HoverAndWidgetsTest, TheVerticalStackPlacesChildrenByTheirHeights) {
  engine::World::BeginBatch();
  engine::GameObject* root = engine::GameObject::Create("Bar");
  engine::ui::EnsureRect(root);
  auto* layout = root->AddComponent<Game::UI::CustomVerticalLayoutGroup>();
  std::vector<engine::ui::RectTransform*> children;
  for (float h : {72.0f, 100.0f, 72.0f}) {
    auto* child = engine::ui::EnsureRect(engine::GameObject::Create("Item", &root->transform()));
    child->SetSizeDelta({50.0f, h});
    children.push_back(child);
  }
  engine::World::EndBatch();
  layout->ApplyLayoutToChildren();
  // Children hang downwards from the top with a gap of 8, and y is the centre. The first sits at
  // -72/2 = -36, the second at -(72 + 8 + 50) = -130, the third at -(72 + 8 + 100 + 8 + 36) =
  // -224.
  EXPECT_FLOAT_EQ(children[0]->anchoredPosition().y, -36.0f);
  EXPECT_FLOAT_EQ(children[1]->anchoredPosition().y, -130.0f);
  EXPECT_FLOAT_EQ(children[2]->anchoredPosition().y, -224.0f);
  // Heights plus two gaps: 72 + 8 + 100 + 8 + 72 = 260.
  EXPECT_FLOAT_EQ(layout->Root()->size().y, 260.0f);
  // The slot position does not follow the taller middle child: 160 is two steps of 72 + 8, while
  // the third child itself was laid out at -224.
  EXPECT_EQ(layout->GetSlotAnchoredPosition(2), glm::vec2(0.0f, -160.0f));
  // Inactive children add neither height nor gaps, so the preferred height falls to the two
  // paddings, 3 + 4 = 7.
  for (auto* child : children) child->gameObject()->SetActive(false);
  layout->paddingTop = 3.0f;
  layout->paddingBottom = 4.0f;
  EXPECT_FLOAT_EQ(layout->GetPreferredHeight(), 7.0f);
}

TEST_F(HoverAndWidgetsTest, SquaresFollowTheWidthAndImagesOwnTheirMaterial) {
  engine::World::BeginBatch();
  engine::GameObject* object = engine::GameObject::Create("Square");
  auto* rect = engine::ui::EnsureRect(object);
  rect->SetSizeDelta({0.0f, 30.0f});
  auto* square = object->AddComponent<Game::UI::SquareImageConstraint>();
  engine::GameObject* imageObject = engine::GameObject::Create("Image");
  auto* image = imageObject->AddComponent<Game::UI::CustomImage>();
  engine::World::EndBatch();
  Step();
  EXPECT_FLOAT_EQ(rect->size().y, 30.0f) << "a width of 0 leaves the height alone";
  rect->SetSizeDelta({44.0f, 30.0f});
  // Apply works at once on the current width, so the 44 by 30 rect is 44 by 44 without another
  // frame.
  square->Apply();
  EXPECT_FLOAT_EQ(rect->size().y, 44.0f);

  auto base = engine::Material::Create("Unlit");
  base->name = "Glow";
  base->SetColor("_GlowColor", engine::Color(1, 0, 0, 1));
  image->SetBaseMaterial(base);
  auto copy = image->GetRuntimeMaterial();
  // Setting the same base again must not build a new copy, since colours already changed on the
  // runtime material would be lost.
  image->SetBaseMaterial(base);
  EXPECT_EQ(image->GetRuntimeMaterial(), copy) << "the same base keeps one copy";
  EXPECT_EQ(copy->name, "Glow (CustomImage Instance)");
  EXPECT_EQ(image->GetMaterialColor("_Missing"), engine::Color(0, 0, 0, 0));
  // Writing a property the material lacks is ignored and does not create it; reading one gives
  // transparent black.
  image->SetMaterialColor("_Missing", engine::Color(1, 1, 1, 1));
  EXPECT_FALSE(copy->HasProperty("_Missing"));
  image->SetMaterialColor("_GlowColor", engine::Color(0, 1, 0, 1));
  EXPECT_EQ(base->GetColor("_GlowColor"), engine::Color(1, 0, 0, 1)) << "the base is untouched";
  image->DOShaderColor(engine::Color(0, 0, 1, 1), "_GlowColor", 0.2f);
  // 0.3 s is longer than the 0.2 s tween, so the end colour is compared exactly rather than
  // part-way.
  StepSeconds(0.3f);
  EXPECT_EQ(image->GetMaterialColor("_GlowColor"), engine::Color(0, 0, 1, 1));
}

}  // namespace
