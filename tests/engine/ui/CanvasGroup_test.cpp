/*
 * Checks two kept results against a fresh computation: the group state above an object and the
 * list of live root canvases. Each test holds a table of named changes, applies them one after
 * another to the same scene, and compares kept and fresh results after each. The changes build on
 * one another, so their order matters. A kept result that misses a change shows up under that
 * change's name.
 */
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <functional>

#include "UiTestSupport.h"

using namespace uitest;

namespace {
bool operator==(const GroupState& a, const GroupState& b) {
  // Alpha is compared exactly: the kept state must equal the fresh one, not just come close.
  return a.alpha == b.alpha && a.interactable == b.interactable && a.blocksRaycasts == b.blocksRaycasts;
}
}  // namespace

// The groups kept above an object give what GroupStateOf finds afresh after
// every change above it: groups made, destroyed or switched, the object moved
// under other groups, and the plain switches of the groups.
TEST_F(UiTest, KeptGroupsAboveFollowEveryChangeAboveTheObject) {
  GameObject* panel = Element("panel", {400, 300}, {300, 300})->gameObject();
  auto* outer = panel->AddComponent<CanvasGroup>();
  GameObject* row = Element("row", {150, 150}, {200, 50}, &panel->transform())->gameObject();
  GameObject* button = Element("button", {50, 25}, {40, 40}, &row->transform())->gameObject();
  GameObject* locked = Element("locked", {400, 100}, {100, 100})->gameObject();
  locked->AddComponent<CanvasGroup>()->interactable = false;
  // One instance lives through all the changes; a new one per change would have nothing out of
  // date to get wrong.
  GroupsAbove kept;
  // Filled in by the change that makes the group between and used by the three after it, so those
  // cannot be moved ahead of it.
  CanvasGroup* made = nullptr;
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"the outer group fades", [&] { outer->SetAlpha(0.5f); }},
      {"the outer group stops being interactable", [&] { outer->interactable = false; }},
      {"a group is made between", [&] { (made = row->AddComponent<CanvasGroup>())->ignoreParentGroups = true; }},
      {"that group is switched off", [&] { made->SetEnabled(false); }},
      {"and on", [&] { made->SetEnabled(true); }},
      {"that group lets the groups above count", [&] { made->ignoreParentGroups = false; }},
      {"the outer group is destroyed", [&] { DestroyImmediate(outer); }},
      {"the row moves under a locked panel", [&] { row->transform().SetParent(&locked->transform(), false); }},
      {"a group on the object itself", [&] { button->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
  };
  // Asked once before any change, so that there is a kept answer for the first change to make
  // stale.
  EXPECT_TRUE(kept.StateOf(button) == GroupStateOf(button));
  for (const auto& change : changes) {
    const GroupState before = GroupStateOf(button);
    // No frame is stepped between the change and the query, so the kept groups have to notice it
    // at once.
    change.change();
    const GroupState after = GroupStateOf(button);
    // Makes sure the change alters the result at all; otherwise an outdated answer would pass the
    // next check. Switching the middle group off, for instance, brings back the outer group's
    // alpha of 0.5.
    EXPECT_FALSE(after == before) << change.what;
    EXPECT_TRUE(kept.StateOf(button) == after) << change.what;
  }
}

// The kept list of live root canvases gives what a fresh look at every canvas
// finds after each change that can add one to it or take one from it.
TEST_F(UiTest, LiveRootCanvasesFollowEveryChangeOfTheCanvases) {
  // Works the list out from scratch. The vectors are compared element by element, so LiveRoots
  // must also keep the order of Canvas::All.
  auto fresh = [] {
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvas::All())
      if (c->isActiveAndEnabled() && c->isRootCanvas() && !c->IsDestroyRequested()) roots.push_back(c);
    return roots;
  };
  GameObject* second = GameObject::Create("second");
  Canvas* other = second->AddComponent<Canvas>();
  // Made by one change and destroyed by a later one, so it is null until the first of them has
  // run.
  GameObject* third = nullptr;
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"a canvas is switched off", [&] { other->SetEnabled(false); }},
      {"and on", [&] { other->SetEnabled(true); }},
      {"its object is switched off", [&] { second->SetActive(false); }},
      {"and on", [&] { second->SetActive(true); }},
      {"it moves under the first canvas", [&] { second->transform().SetParent(&canvasObject->transform(), false); }},
      {"and out again", [&] { second->transform().SetParent(nullptr, false); }},
      {"a canvas is made", [&] { (third = GameObject::Create("third"))->AddComponent<Canvas>(); }},
      {"a canvas is made switched off", [&] {
         // The object is switched off before it gets its canvas, so this canvas is never live and
         // the list must stay as it was.
         GameObject* off = GameObject::Create("off");
         off->SetActive(false);
         off->AddComponent<Canvas>();
       }},
      {"a canvas is doomed", [&] { Destroy(third); }},
      {"it goes", [&] { Step(); }},
  };
  // The first call sets up the list that the changes below then have to keep up to date.
  EXPECT_EQ(Canvas::LiveRoots(), fresh());
  for (const auto& change : changes) {
    change.change();
    // Destroy takes effect later, yet a doomed canvas must leave the list at once; the Step after
    // it checks that its actual removal leaves the list right as well.
    EXPECT_EQ(Canvas::LiveRoots(), fresh()) << change.what;
  }
}
