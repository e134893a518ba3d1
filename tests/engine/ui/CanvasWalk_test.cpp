/*
 * Compares the walk a canvas hands out through WalkCanvas with one made from scratch by
 * WalkObject. Both are flattened into lists of Met, so one == checks the graphics, their order,
 * the group state, the clips and the hidden flag together. The test builds one small tree and runs
 * a table of changes on it, each row starting from what the rows before it left.
 */
#include "engine/ui/CanvasWalk.h"

#include <gtest/gtest.h>

#include <functional>

#include "UiTestSupport.h"

using namespace uitest;

namespace {

// What a walk meets at one graphic, comparable.
struct Met {
  Graphic* graphic;
  float alpha;
  bool interactable, blocksRaycasts;
  // Compared by address and in order, so the same clips met in another order count as a
  // difference.
  std::vector<RectMask2D*> masks;
  bool hidden;
  bool operator==(const Met&) const = default;
};

// Copies the values out, so a list taken before a change can still be compared after it.
std::vector<Met> Kept(Canvas& canvas) {
  std::vector<Met> met;
  for (const WalkedGraphic& w : WalkCanvas(canvas))
    met.push_back({w.graphic, w.group.alpha, w.group.interactable, w.group.blocksRaycasts, w.masks, w.hidden});
  return met;
}

std::vector<Met> Afresh(Canvas& canvas) {
  std::vector<Met> met;
  std::vector<RectMask2D*> masks;
  auto visit = [&met](Graphic* graphic, const GroupState& group, const std::vector<RectMask2D*>& clips, bool hidden) {
    met.push_back({graphic, group.alpha, group.interactable, group.blocksRaycasts, clips, hidden});
  };
  // Starts at the canvas's own object with a default group state and no clips, so nothing above
  // the canvas plays a part.
  engine::ui::detail::WalkObject(*canvas.gameObject(), GroupState{}, masks, visit);
  return met;
}

}  // namespace

// A canvas keeps its walk from one walk to the next; after every kind of
// change it meets what a walk made afresh meets: a change of shape makes it
// walk the branch again, and fades and plain switches are read at each walk.
TEST_F(UiTest, AKeptCanvasWalkMeetsWhatAWalkAfreshMeets) {
  RectTransform* panel = ImageAt("panel", {400, 300}, {300, 300})->rectTransform();
  auto* fade = panel->gameObject()->AddComponent<CanvasGroup>();
  RectTransform* clip = Element("clip", {150, 150}, {200, 200}, &panel->transform());
  clip->gameObject()->AddComponent<RectMask2D>();
  Image* first = ImageAt("first", {50, 50}, {40, 40}, &clip->transform());
  Image* second = ImageAt("second", {100, 100}, {40, 40}, &clip->transform());
  auto* inner = second->gameObject()->AddComponent<CanvasGroup>();
  auto* mask = ImageAt("mask", {200, 200}, {50, 50}, &panel->transform())->gameObject()->AddComponent<Mask>();
  GameObject* off = ImageAt("off", {10, 10}, {10, 10}, &mask->transform())->gameObject();
  off->SetActive(false);
  GameObject* elsewhere = GameObject::Create("elsewhere");
  // The order of the rows matters. Ignoring the groups above shows only because fade has already
  // changed what second inherits, and the image made under off shows only because off was switched
  // on first.
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"a group fades", [&] { fade->SetAlpha(0.5f); }},
      {"a group stops blocking rays", [&] { fade->blocksRaycasts = false; }},
      {"a group below stops being interactable", [&] { inner->interactable = false; }},
      {"the group below ignores the groups above", [&] { inner->ignoreParentGroups = true; }},
      {"a mask hides its own graphic", [&] { mask->showMaskGraphic = false; }},
      {"an object is switched on", [&] { off->SetActive(true); }},
      {"an image is made deep inside", [&] { ImageAt("made", {5, 5}, {5, 5}, &off->transform()); }},
      {"an image is switched off", [&] { first->SetEnabled(false); }},
      {"siblings change places", [&] { mask->transform().SetSiblingIndex(0); }},
      {"a clip is added", [&] { off->AddComponent<RectMask2D>(); }},
      {"a group is added", [&] { off->AddComponent<CanvasGroup>()->SetAlpha(0.25f); }},
      {"a group is switched off", [&] { fade->SetEnabled(false); }},
      {"an object leaves the canvas", [&] { second->transform().SetParent(&elsewhere->transform(), false); }},
      {"an image is destroyed", [&] { DestroyImmediate(mask->GetComponent<Image>()); }},
  };
  ASSERT_EQ(Kept(*canvas), Afresh(*canvas));
  for (const auto& change : changes) {
    // Walking before the change leaves the canvas with a kept walk that the change can make stale.
    const std::vector<Met> before = Kept(*canvas);
    change.change();
    const std::vector<Met> after = Afresh(*canvas);
    // Guards the row itself: if the change altered nothing a walk meets, a stale kept walk would
    // pass the next check too.
    EXPECT_NE(after, before) << change.what;
    EXPECT_EQ(Kept(*canvas), after) << change.what;
  }
}
