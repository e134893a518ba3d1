#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasures.h"

using namespace uitest;

namespace {
glm::vec2 WorldMin(RectTransform* r) { return glm::vec2(r->GetWorldCorners()[0]); }
glm::vec2 WorldMax(RectTransform* r) { return glm::vec2(r->GetWorldCorners()[2]); }
}  // namespace

TEST_F(UiTest, AnchorsPivotAndOffsetsPlaceTheRect) {
  struct Row {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    glm::vec2 min, max;  // world (pixel) corners on the 800x600 screen
  };
  const Row rows[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {0, 0}, {350, 275}, {450, 325}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -10}, {10, 540}, {110, 590}},
      {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {-20, -40}, {0, 0}, {10, 20}, {790, 580}},
      {"bottom strip", {0, 0}, {1, 0}, {.5f, 0}, {0, 30}, {0, 5}, {0, 5}, {800, 35}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RectTransform* r = Element(row.name, {0, 0}, {0, 0});
    r->SetAnchors(row.anchorMin, row.anchorMax);
    r->SetPivot(row.pivot);
    r->SetSizeDelta(row.sizeDelta);
    r->SetAnchoredPosition(row.anchored);
    EXPECT_EQ(WorldMin(r), row.min);
    EXPECT_EQ(WorldMax(r), row.max);
  }
}

TEST_F(UiTest, OffsetsAndMovesReadBackAsAnchoredPosition) {
  RectTransform* r = Element("panel", {0, 0}, {0, 0});
  r->SetAnchors({0, 0}, {1, 1});
  r->SetOffsetMin({10, 20});
  r->SetOffsetMax({-30, -40});
  EXPECT_EQ(WorldMin(r), glm::vec2(10, 20));
  EXPECT_EQ(WorldMax(r), glm::vec2(770, 560));
  // Moving the Transform (as a tween would) changes the anchored position.
  r->transform().SetPosition(r->transform().position() + glm::vec3(5, 0, 0));
  EXPECT_EQ(r->offsetMin(), glm::vec2(15, 20));
}

TEST_F(UiTest, ChildKeepsAnchoredPositionWhenParentResizes) {
  RectTransform* parent = Element("parent", {400, 300}, {200, 100});
  RectTransform* child = Element("child", {0, 0}, {20, 20}, &parent->transform());
  child->SetAnchors({1, 1}, {1, 1});
  child->SetAnchoredPosition({-10, -10});
  EXPECT_EQ(WorldMax(child), glm::vec2(500, 350));
  parent->SetSizeDelta({300, 100});
  EXPECT_EQ(child->anchoredPosition(), glm::vec2(-10, -10));
  EXPECT_EQ(WorldMax(child), glm::vec2(550, 350));
}

TEST_F(UiTest, ScalerMatchesReferenceResolution) {
  auto* scaler = canvasObject->AddComponent<CanvasScaler>();
  scaler->referenceResolution = {400, 300};
  struct Row {
    glm::ivec2 screen;
    float match, factor;
  } rows[] = {{{800, 600}, 0, 2}, {{800, 300}, 0, 2}, {{800, 300}, 1, 1}, {{1600, 300}, 0.5f, 2}};
  for (const Row& row : rows) {
    scaler->matchWidthOrHeight = row.match;
    EXPECT_FLOAT_EQ(scaler->FactorFor(glm::vec2(row.screen)), row.factor);
  }
  scaler->referenceResolution = {800, 600};
  EXPECT_FLOAT_EQ(scaler->FactorFor({1600, 300}), 1.0f);
  scaler->referenceResolution = {400, 300};
  scaler->matchWidthOrHeight = 0;
  Step();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
  // The canvas spans the reference width in its own units and the screen in pixels.
  EXPECT_EQ(canvas->rectTransform()->size(), glm::vec2(400, 300));
  RectTransform* r = Element("corner", {0, 0}, {50, 50});
  r->SetPivot({0, 0});
  r->SetAnchoredPosition({0, 0});
  EXPECT_EQ(WorldMax(r), glm::vec2(100, 100));

  // A canvas made after its scaler is scaled from the next frame on, and one destroyed is let go.
  GameObject* late = GameObject::Create("late");
  late->AddComponent<CanvasScaler>()->referenceResolution = {200, 150};
  Step();
  auto* lateCanvas = late->AddComponent<Canvas>();
  Step();
  EXPECT_FLOAT_EQ(lateCanvas->scaleFactor(), 4.0f);
  DestroyImmediate(lateCanvas);
  Step();
}

// The canvas takes its scaler's factor whenever it reads it: a new window size
// or setting counts at once, in the layout too; without a live scaler the
// factor last taken stays, and only a root screen canvas is scaled.
TEST_F(UiTest, ACanvasTakesItsScalersFactorWhenItReadsIt) {
  auto* scaler = canvasObject->AddComponent<CanvasScaler>();
  scaler->referenceResolution = {400, 300};
  Step();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
  Input::SetScreenSize(1200, 900);
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 3.0f) << "a new window size";
  Step();
  EXPECT_EQ(canvas->rectTransform()->size(), glm::vec2(400, 300)) << "laid out for it";
  EXPECT_FLOAT_EQ(canvas->rasterScale(), 3.0f);
  scaler->uiScaleMode = ScaleMode::ConstantPixelSize;
  scaler->scaleFactor = 1.5f;
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f) << "another setting";
  scaler->SetEnabled(false);
  scaler->scaleFactor = 4.0f;
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f) << "a switched-off scaler leaves the last factor";
  scaler->SetEnabled(true);
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 4.0f) << "switched on again";
  DestroyImmediate(scaler);
  canvas->SetScaleFactor(0.5f);
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f) << "no scaler: the factor set";

  GameObject* inner = GameObject::Create("inner", &canvasObject->transform());
  auto* nested = inner->AddComponent<Canvas>();
  inner->AddComponent<CanvasScaler>()->referenceResolution = {100, 75};
  GameObject* world = GameObject::Create("world");
  auto* worldCanvas = world->AddComponent<Canvas>();
  worldCanvas->renderMode = RenderMode::WorldSpace;
  world->AddComponent<CanvasScaler>()->referenceResolution = {100, 75};
  Step();
  EXPECT_FLOAT_EQ(nested->scaleFactor(), 1.0f) << "a canvas inside another";
  EXPECT_FLOAT_EQ(worldCanvas->scaleFactor(), 1.0f) << "a world canvas";
}

// A layout spans the root over the screen at the factor the scaler gives at
// that layout: each new setting counts once something in the canvas changes.
TEST_F(UiTest, TheRootIsSpannedAtTheFactorOfEachLayout) {
  auto* scaler = canvasObject->AddComponent<CanvasScaler>();
  RectTransform* marker = Element("marker", {10, 10}, {10, 10});
  const struct {
    const char* what;
    ScaleMode mode;
    glm::vec2 reference;
    float match, constant, factor;
  } rows[] = {
      {"half the screen's width", ScaleMode::ScaleWithScreenSize, {400, 300}, 0, 1, 2},
      {"a constant factor", ScaleMode::ConstantPixelSize, {400, 300}, 0, 1.25f, 1.25f},
      {"a quarter of the screen's width", ScaleMode::ScaleWithScreenSize, {200, 150}, 0, 1, 4},
      {"matching the height", ScaleMode::ScaleWithScreenSize, {800, 300}, 1, 1, 2},
  };
  float size = 10;
  for (const auto& row : rows) {
    scaler->uiScaleMode = row.mode;
    scaler->referenceResolution = row.reference;
    scaler->matchWidthOrHeight = row.match;
    scaler->scaleFactor = row.constant;
    size += 1;
    marker->SetSizeDelta({size, size});
    Step();
    EXPECT_FLOAT_EQ(canvas->rasterScale(), row.factor) << row.what;
    EXPECT_EQ(canvas->rectTransform()->size(), glm::vec2(800, 600) / row.factor) << row.what;
    EXPECT_EQ(canvas->transform().localScale(), glm::vec3(row.factor, row.factor, 1)) << row.what;
  }
}

TEST_F(UiTest, VerticalGroupStacksChildrenAndFitterGrows) {
  RectTransform* list = Element("list", {400, 300}, {200, 10});
  auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->padding = {5, 5, 10, 10};
  group->spacing = 4;
  group->childControlWidth = true;
  group->childForceExpandHeight = false;
  auto* fitter = list->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  RectTransform* a = Element("a", {0, 0}, {50, 30}, &list->transform());
  RectTransform* b = Element("b", {0, 0}, {50, 40}, &list->transform());
  Element("hidden", {0, 0}, {50, 99}, &list->transform())->gameObject()->SetActive(false);
  LayoutRebuilder::ForceRebuildLayoutImmediate(list);
  EXPECT_FLOAT_EQ(list->size().y, 10 + 30 + 4 + 40 + 10);
  // Top of the list at 300 + 47; children inside the padding, full inner width.
  EXPECT_EQ(WorldMax(a), glm::vec2(495, 347 - 10));
  EXPECT_EQ(WorldMin(a), glm::vec2(305, 307));
  EXPECT_EQ(WorldMax(b).y, 307 - 4);
}

// A group inside a group is asked for its size through its parent: that answer
// is kept while nothing in it changes, and asked again when the whole tree is
// rebuilt (which reads plain fields such as a spacing) or when a part resizes.
TEST_F(UiTest, ANestedGroupsSizeFollowsARebuildAndAResize) {
  RectTransform* list = Element("list", {400, 300}, {10, 10});
  auto* column = list->gameObject()->AddComponent<VerticalLayoutGroup>();
  column->childControlWidth = column->childControlHeight = true;
  column->childForceExpandWidth = column->childForceExpandHeight = false;
  auto* fitter = list->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->horizontalFit = fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  RectTransform* row = Element("row", {0, 0}, {10, 10}, &list->transform());
  auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->childForceExpandWidth = group->childForceExpandHeight = false;
  group->spacing = 10;
  RectTransform* a = Element("a", {0, 0}, {40, 20}, &row->transform());
  Element("b", {0, 0}, {60, 40}, &row->transform());
  LayoutRebuilder::ForceRebuildLayoutImmediate(list);
  EXPECT_EQ(list->size(), glm::vec2(40 + 10 + 60, 40));
  LayoutRebuilder::ForceRebuildLayoutImmediate(list);  // settled: the row keeps its size
  group->spacing = 30;
  LayoutRebuilder::ForceRebuildLayoutImmediate(list);
  EXPECT_EQ(list->size(), glm::vec2(40 + 30 + 60, 40)) << "rebuilt after a new spacing";
  a->SetSizeDelta({50, 20});
  Step();
  EXPECT_EQ(list->size(), glm::vec2(50 + 30 + 60, 40)) << "a part resized";
}

TEST_F(UiTest, HorizontalGroupAlignsWithoutExpanding) {
  RectTransform* row = Element("row", {400, 300}, {300, 100});
  auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->childForceExpandWidth = group->childForceExpandHeight = false;
  group->childAlignment = TextAnchor::MiddleCenter;
  group->spacing = 10;
  RectTransform* a = Element("a", {0, 0}, {40, 20}, &row->transform());
  RectTransform* b = Element("b", {0, 0}, {60, 40}, &row->transform());
  Step();
  // 40 + 10 + 60 = 110 centred in 300: starts 95 in from the left edge at 250.
  EXPECT_EQ(WorldMin(a), glm::vec2(345, 290));
  EXPECT_EQ(WorldMin(b), glm::vec2(395, 280));
}

TEST_F(UiTest, GridFillsRowsByColumnCount) {
  RectTransform* grid = Element("grid", {400, 300}, {330, 400});
  grid->SetPivot({0.5f, 1});
  auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
  layout->cellSize = {100, 50};
  layout->spacing = {10, 5};
  layout->padding = {5, 5, 5, 5};
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 10; ++i) cells.push_back(Element("c" + std::to_string(i), {0, 0}, {1, 1}, &grid->transform()));
  Step();
  // (330 - padding 10 + spacing 10) / (100 + 10) = 3 columns; 10 cells make 4 rows.
  EXPECT_EQ(layout->ColumnCount(10), 3);
  EXPECT_FLOAT_EQ(layout->PreferredSize().y, 10 + 4 * 50 + 3 * 5);
  EXPECT_EQ(WorldMin(cells[0]), glm::vec2(240, 245));
  EXPECT_EQ(WorldMin(cells[4]), glm::vec2(350, 190));
  EXPECT_EQ(cells[9]->size(), glm::vec2(100, 50));
}

// A text keeps its preferred size, its parse and its layout between passes; after
// each change it measures and reads what a text made afresh with the same settings does.
TEST_F(UiTest, TextPreferredSizeFollowsItsTextSizeAndWidth) {
  auto make = [&](const std::string& name) {
    Text* text = Element(name, {400, 300}, {200, 100})->gameObject()->AddComponent<Text>();
    text->SetText("two words");
    text->fontSize = 20.0f;
    return text;
  };
  Text* kept = make("Kept");
  const glm::vec2 first = kept->PreferredSize();
  const struct {
    const char* what;
    std::function<void(Text&)> change;
  } changes[] = {
      {"longer text", [](Text& t) { t.SetText("two words and a good many more of them"); }},
      {"bigger font", [](Text& t) { t.fontSize = 30.0f; }},
      {"narrower box", [](Text& t) { t.rectTransform()->SetSizeDelta({60, 100}); }},
      {"taller box", [](Text& t) { t.rectTransform()->SetSizeDelta({60, 300}); }},
      {"the same box pivoted elsewhere", [](Text& t) { t.rectTransform()->SetPivot({0, 1}); }},
      {"no wrapping", [](Text& t) { t.wrap = false; }},
      {"wider lines", [](Text& t) { t.lineSpacing = 2.0f; }},
      {"bold", [](Text& t) { t.bold = true; }},
      {"markup", [](Text& t) { t.SetText("<size=40>big</size> and small"); }},
      {"markup shown as written", [](Text& t) { t.richText = false; }},
  };
  for (const auto& change : changes) {
    change.change(*kept);
    // Texts of one content share their measures: the fresh one measures anew.
    TextMeasures::Clear();
    Text* fresh = make(std::string("Fresh ") + change.what);
    for (const auto& earlier : changes) {
      earlier.change(*fresh);
      if (earlier.what == change.what) break;
    }
    EXPECT_EQ(kept->PreferredSize(), fresh->PreferredSize()) << change.what;
    EXPECT_EQ(kept->plainText(), fresh->plainText()) << change.what;
    EXPECT_EQ(kept->Layout().contentSize, fresh->Layout().contentSize) << change.what;
  }
  EXPECT_NE(kept->PreferredSize(), first);
}
