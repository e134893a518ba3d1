/*
 * Hovers a simulated pointer over two overlapping images on a canvas and checks which one the
 * detector reports. The fixture lays out the images, and each hover moves the mouse, steps a frame
 * and records the enter and exit calls in a shared list. One test moves the pointer over a fixed
 * canvas, the other changes the canvas under a fixed pointer.
 */
#include "framework/input/UIRayDetector.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace engine;
using Quillmoor::UIRayDetector;

namespace {

// A real canvas: a card image on the detector's layer under a tooltip on another layer.
class UIRayDetectorTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Input::SetScreenSize(800, 600);
    layer = LayerMask::Define("UIRayDetectorTest");
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
    // The card covers x 300 to 500 and y 200 to 400, the tooltip x 400 to 500 and y 250 to 350. So
    // x 330 at y 300 is over the card alone and x 450 over both.
    card = Image("Card", {400, 300}, {200, 200}, layer);
    Image("Tooltip", {450, 300}, {100, 100}, 0);
    Step();
  }
  GameObject* Image(const std::string& name, glm::vec2 centre, glm::vec2 size, int onLayer) {
    GameObject* object = GameObject::Create(name, &canvas->transform());
    object->SetLayer(onLayer);
    ui::RectTransform* rect = ui::EnsureRect(object);
    // Both anchors sit on the same point, so the size delta is the full size of the image.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(centre);
    object->AddComponent<ui::Image>();
    return object;
  }
  void Hover(UIRayDetector& detector, glm::vec2 at) {
    Input::MoveMouse(at);
    Step();
    detector.RaycastHoverDetect([&](GameObject* o) { calls.push_back("enter " + o->name()); },
                                [&](GameObject* o) { calls.push_back("exit " + o->name()); });
  }
  int layer = 0;
  GameObject* canvas = nullptr;
  GameObject* card = nullptr;
  std::vector<std::string> calls;
};

TEST_F(UIRayDetectorTest, TheFirstCanvasHitOnTheMaskIsHoveredEvenUnderAnotherLayer) {
  UIRayDetector detector(LayerMask(1u << layer));
  Hover(detector, {330, 300});
  // The card stays the hit, so this hover adds neither an exit nor a second enter.
  Hover(detector, {450, 300});  // under the tooltip, still over the card
  EXPECT_EQ(detector.GetCurrentHit(), card);
  Hover(detector, {700, 550});
  EXPECT_EQ(calls, (std::vector<std::string>{"enter Card", "exit Card"}));
  EXPECT_FALSE(detector.IsChecked());
  // The pointer data follows the mouse even when nothing is hit.
  EXPECT_EQ(detector.pointerData.position, glm::vec2(700, 550));
}

// The detector reads the event system's last cast while nothing has changed;
// under a pointer that stays put it still follows the canvas as it changes.
TEST_F(UIRayDetectorTest, AStillPointerFollowsTheCardAsItMovesAndIsSwitched) {
  UIRayDetector detector(LayerMask(1u << layer));
  auto* rect = ui::EnsureRect(card);
  // Each step starts from the canvas the one before left, so the order matters. At its new centre
  // of 100, 100 the card reaches only to x 200, well short of the pointer at x 330.
  const struct {
    const char* what;
    std::function<void()> change;
    bool hovered;
  } steps[] = {
      {"nothing changes", [] {}, true},
      {"the card moves away", [&] { rect->SetAnchoredPosition({100, 100}); }, false},
      {"the card comes back", [&] { rect->SetAnchoredPosition({400, 300}); }, true},
      {"the card is switched off", [&] { card->SetActive(false); }, false},
      {"the card is switched on", [&] { card->SetActive(true); }, true},
  };
  Hover(detector, {330, 300});
  for (const auto& step : steps) {
    step.change();
    Hover(detector, {330, 300});
    EXPECT_EQ(detector.GetCurrentHit(), step.hovered ? card : nullptr) << step.what;
  }
  // The first enter comes from the hover before the loop. The step without a change adds nothing,
  // and each of the other four adds one call.
  EXPECT_EQ(calls, (std::vector<std::string>{"enter Card", "exit Card", "enter Card", "exit Card", "enter Card"}));
}

}  // namespace
