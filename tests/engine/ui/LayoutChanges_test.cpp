// A canvas laid out once and changed in one place is laid out again to what a
// layout of the changed tree made afresh gives: rows in a column that fits its
// items, texts that fit their words, elements anchored on their parent's size,
// a grid that counts its columns from its width.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>

#include "UiTestSupport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

using namespace uitest;

namespace {

using Fit = ContentSizeFitter::FitMode;

struct Tree {
  Canvas* canvas = nullptr;
  std::map<std::string, RectTransform*> nodes;
  RectTransform* operator[](const std::string& name) const { return nodes.at(name); }
};

class LayoutChanges : public UiTest {
 protected:
  RectTransform* Node(Tree& tree, const std::string& name, Transform* parent, glm::vec2 size) {
    RectTransform* r = EnsureRect(GameObject::Create(name, parent));
    r->SetSizeDelta(size);
    r->SetAnchoredPosition({0, 0});
    tree.nodes[name] = r;
    return r;
  }
  static void FitBoth(RectTransform* r, bool horizontal = true) {
    auto* fitter = r->gameObject()->AddComponent<ContentSizeFitter>();
    if (horizontal) fitter->horizontalFit = Fit::PreferredSize;
    fitter->verticalFit = Fit::PreferredSize;
  }
  static Text* Words(RectTransform* r, const std::string& words, bool wrap) {
    Text* text = r->gameObject()->AddComponent<Text>();
    text->fontSize = 20.0f;
    text->wrap = wrap;
    text->SetText(words);
    return text;
  }
  void Row(Tree& tree, int i, const std::string& label) {
    const std::string n = std::to_string(i);
    RectTransform* row = Node(tree, "row" + n, &tree["list"]->transform(), {10, 10});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->childAlignment = TextAnchor::MiddleLeft;
    group->spacing = 6;
    group->padding = {2, 2, 3, 3};
    FitBoth(row);
    RectTransform* text = Node(tree, "label" + n, &row->transform(), {10, 10});
    Words(text, label, false);
    FitBoth(text);
    Node(tree, "icon" + n, &row->transform(), {30, 30})->gameObject()->AddComponent<Image>();
  }
  // A panel over the screen less a margin: a fitted column of rows and a note,
  // a badge in its bottom-right corner with a stretched fill and a centred
  // text, and a strip of grid cells along its bottom.
  Tree Build() {
    Tree tree;
    GameObject* root = GameObject::Create("Canvas " + std::to_string(++canvases_));
    tree.canvas = root->AddComponent<Canvas>();
    RectTransform* panel = Node(tree, "panel", &root->transform(), {-40, -40});
    panel->SetAnchors({0, 0}, {1, 1});

    RectTransform* list = Node(tree, "list", &panel->transform(), {10, 10});
    list->SetAnchors({0, 1}, {0, 1});
    list->SetPivot({0, 1});
    list->SetAnchoredPosition({10, -10});
    auto* column = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->childForceExpandWidth = column->childForceExpandHeight = false;
    column->spacing = 4;
    column->padding = {5, 5, 6, 6};
    FitBoth(list);
    Row(tree, 0, "Sun");
    Row(tree, 1, "Ten");
    RectTransform* note = Node(tree, "note", &list->transform(), {200, 10});
    Words(note, "a short note", true);
    FitBoth(note, false);

    RectTransform* badge = Node(tree, "badge", &panel->transform(), {80, 40});
    badge->SetAnchors({1, 0}, {1, 0});
    badge->SetPivot({1, 0});
    badge->SetAnchoredPosition({-10, 120});
    RectTransform* fill = Node(tree, "badgeFill", &badge->transform(), {-10, -10});
    fill->SetAnchors({0, 0}, {1, 1});
    fill->gameObject()->AddComponent<Image>();
    Words(Node(tree, "badgeText", &badge->transform(), {60, 24}), "9", false);

    RectTransform* grid = Node(tree, "grid", &panel->transform(), {-20, 100});
    grid->SetAnchors({0, 0}, {1, 0});
    grid->SetPivot({0.5f, 0});
    auto* cells = grid->gameObject()->AddComponent<GridLayoutGroup>();
    cells->cellSize = {150, 40};
    cells->spacing = {8, 8};
    for (int i = 0; i < 7; ++i) Node(tree, "cell" + std::to_string(i), &grid->transform(), {1, 1});
    spare_ = EnsureRect(GameObject::Create("spare", &root->transform()));
    return tree;
  }
  // Every shown element's world corners and its own place, by name.
  static std::map<std::string, std::array<glm::vec3, 5>> Snapshot(const Tree& tree) {
    std::map<std::string, std::array<glm::vec3, 5>> out;
    for (const auto& [name, rect] : tree.nodes) {
      if (!rect->gameObject()->activeInHierarchy()) continue;
      auto corners = rect->GetWorldCorners();
      out[name] = {corners[0], corners[1], corners[2], corners[3], rect->transform().localPosition()};
    }
    return out;
  }
  int canvases_ = 0;
  RectTransform* spare_ = nullptr;  // outside the panel, in the canvas built last
};

TEST_F(LayoutChanges, OneChangeLaysOutAsAFreshTree) {
  const struct {
    const char* what;
    std::function<void(Tree&)> change;
    bool shows = true;  // whether the laid-out tree differs from before the change
    std::function<void(Tree&)> fresh = nullptr;  // the same made in a tree before its first layout, when not `change`
  } rows[] = {
      {"a label gets longer", [](Tree& t) { t["label0"]->GetComponent<Text>()->SetText("Sunflower seeds"); }},
      {"an icon grows", [](Tree& t) { t["icon1"]->SetSizeDelta({50, 44}); }},
      {"a row is hidden", [](Tree& t) { t["row1"]->gameObject()->SetActive(false); }},
      {"a row moves first", [](Tree& t) { t["row1"]->transform().SetSiblingIndex(0); }},
      {"the note rewraps",
       [](Tree& t) { t["note"]->GetComponent<Text>()->SetText("a note of many more words that takes three lines"); }},
      {"an icon in a row is moved by hand",
       [](Tree& t) { t["icon0"]->transform().SetLocalPosition(t["icon0"]->transform().localPosition() + glm::vec3(9, 7, 0)); },
       false},
      {"the panel narrows: fewer grid columns", [](Tree& t) { t["panel"]->SetSizeDelta({-400, -40}); }},
      {"the fitted column is moved by hand",
       [](Tree& t) { t["list"]->transform().SetLocalPosition(t["list"]->transform().localPosition() + glm::vec3(15, -5, 0)); },
       true, [](Tree& t) { t["list"]->SetAnchoredPosition({25, -15}); }},
      {"the badge resizes", [](Tree& t) { t["badge"]->SetSizeDelta({120, 60}); }},
      {"the badge text moves", [](Tree& t) { t["badgeText"]->SetAnchoredPosition({6, -4}); }},
      {"a grid cell is hidden", [](Tree& t) { t["cell2"]->gameObject()->SetActive(false); }},
      {"the screen resizes", [](Tree&) { Input::SetScreenSize(1100, 700); }},
      // Moved without a group above it (and out of the pointer's casts, which
      // read every target's place), the badge's text is read back as it stood
      // before its parent resized.
      {"the badge text is moved by hand, and a frame later the badge resizes",
       [this](Tree& t) {
         t["badgeText"]->GetComponent<Text>()->raycastTarget = false;
         t["badgeText"]->transform().SetLocalPosition(t["badgeText"]->transform().localPosition() + glm::vec3(6, -4, 0));
         Step();
         t["badge"]->SetSizeDelta({120, 60});
       },
       true,
       [](Tree& t) {
         t["badgeText"]->GetComponent<Text>()->raycastTarget = false;
         t["badgeText"]->SetAnchoredPosition({6, -4});
         t["badge"]->SetSizeDelta({120, 60});
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Tree kept = Build();
    Step();
    // A second pass, set off by a change beside the panel, finds it settled.
    spare_->SetSizeDelta({11, 11});
    Step();
    const auto before = Snapshot(kept);
    row.change(kept);
    Step();

    Tree fresh = Build();
    (row.fresh ? row.fresh : row.change)(fresh);
    Step();
    const auto expected = Snapshot(fresh);
    const auto got = Snapshot(kept);
    EXPECT_EQ(got != before, row.shows);
    ASSERT_EQ(got.size(), expected.size());
    for (const auto& [name, corners] : expected)
      for (size_t i = 0; i < corners.size(); ++i)
        for (int axis = 0; axis < 3; ++axis)
          EXPECT_NEAR(got.at(name)[i][axis], corners[i][axis], 1e-3f) << name << " corner " << i << " axis " << axis;

    Destroy(kept.canvas->gameObject());
    Destroy(fresh.canvas->gameObject());
    Input::SetScreenSize(800, 600);
    Step();
  }
}

// The canvases looked at each frame are those standing then: one made after
// the others were laid out is laid out at the next update, over the screen.
TEST_F(LayoutChanges, ACanvasMadeAfterTheLastUpdateIsLaidOutAtTheNext) {
  Canvas::UpdateCanvasesIfChanged();
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    Canvas* made = GameObject::Create("made" + std::to_string(i))->AddComponent<Canvas>();
    RectTransform* fill = EnsureRect(GameObject::Create("fill", &made->transform()));
    fill->StretchToParent();
    Canvas::UpdateCanvasesIfChanged();
    EXPECT_EQ(made->rectTransform()->size(), glm::vec2(800, 600));
    EXPECT_EQ(fill->size(), glm::vec2(800, 600));
    engine::DestroyImmediate(made->gameObject());
    Canvas::UpdateCanvasesIfChanged();  // with the destroyed canvas gone from what it looks at
  }
}

}  // namespace
