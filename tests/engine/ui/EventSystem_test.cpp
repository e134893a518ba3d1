#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "UiTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "support/LogCapture.h"

using namespace uitest;

namespace {

// Records every pointer event it receives, by name.
class Recorder : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  std::vector<std::string>* log = nullptr;
  void Add(const std::string& what) { log->push_back(gameObject()->name() + ":" + what); }
  void OnPointerEnter(PointerEventData&) override { Add("enter"); }
  void OnPointerExit(PointerEventData&) override { Add("exit"); }
  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  void OnPointerClick(PointerEventData&) override { Add("click"); }
  void OnBeginDrag(PointerEventData&) override { Add("begin"); }
  void OnDrag(PointerEventData& e) override { Add("drag " + std::to_string(static_cast<int>(e.delta.x))); }
  void OnEndDrag(PointerEventData&) override { Add("end"); }
};

class PointerEvents : public UiTest {
 protected:
  Recorder* Record(Component* on) {
    auto* r = on->gameObject()->AddComponent<Recorder>();
    r->log = &log;
    return r;
  }
  void Click(glm::vec2 p) {
    MoveTo(p);
    Input::PressMouseButton(0);
    Step();
    Input::ReleaseMouseButton(0);
    Step();
  }
  std::vector<std::string> log;
};

}  // namespace

TEST_F(PointerEvents, EnterAndExitFireOnceAcrossOverlappingImages) {
  // b overlaps the right half of a and is drawn over it.
  Record(ImageAt("a", {200, 300}, {100, 100}));
  Record(ImageAt("b", {260, 300}, {100, 100}));
  MoveTo({160, 300});
  MoveTo({170, 300});  // still on a only: nothing new
  MoveTo({240, 300});  // the overlap: b is on top
  MoveTo({300, 300});
  MoveTo({500, 300});
  EXPECT_EQ(log, (std::vector<std::string>{"a:enter", "a:exit", "b:enter", "b:exit"}));
}

TEST_F(PointerEvents, AStillPointerFindsWhatMovesUnderItOrGoesAway) {
  Image* a = ImageAt("a", {200, 300}, {100, 100});
  Record(a);
  MoveTo({400, 300});
  StepFrames(3);  // nothing moved: nothing to find
  a->transform().SetPosition({400, 300, 0});
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a:enter"}));
  a->gameObject()->SetActive(false);
  Step();
  EXPECT_EQ(EventSystem::current()->hoveredObject(), nullptr);
  ImageAt("b", {400, 300}, {50, 50});
  Step();
  ASSERT_NE(EventSystem::current()->hoveredObject(), nullptr);
  EXPECT_EQ(EventSystem::current()->hoveredObject()->name(), "b");
}

namespace {
// Steps aside as the pointer comes over it.
class Shy : public Behaviour, public IPointerEnterHandler {
 public:
  void OnPointerEnter(PointerEventData&) override { transform().SetPosition({600, 300, 0}); }
};
}  // namespace

TEST_F(PointerEvents, AStillPointerFindsThatAHandlerMovedItsTargetAway) {
  Image* shy = ImageAt("shy", {200, 300}, {100, 100});
  Record(shy);
  shy->gameObject()->AddComponent<Shy>();
  MoveTo({200, 300});
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"shy:enter", "shy:exit"}));
  EXPECT_EQ(EventSystem::current()->hoveredObject(), nullptr);
}

TEST_F(PointerEvents, ButtonUnderNonInteractableGroupGetsNoClick) {
  RectTransform* panel = Element("panel", {400, 300}, {400, 400});
  auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
  auto* button = ImageAt("button", {200, 200}, {100, 40}, &panel->transform())->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Click({400, 300});
  EXPECT_EQ(clicks, 1);
  group->interactable = false;
  Click({400, 300});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->IsInteractable());
  // A group that does not block raycasts lets the pointer through to what is below.
  group->interactable = true;
  group->blocksRaycasts = false;
  Click({400, 300});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
}

TEST_F(PointerEvents, ClickBubblesToNearestHandlerAndFailingListenerIsLogged) {
  auto* button = ImageAt("button", {400, 300}, {200, 100})->gameObject()->AddComponent<Button>();
  Image* label = ImageAt("label", {100, 50}, {50, 20}, &button->transform());
  label->rectTransform()->SetAnchors({0, 0}, {0, 0});
  int clicks = 0;
  button->onClick.AddListener([] { throw std::runtime_error("boom"); });
  button->onClick.AddListener([&] { ++clicks; });
  testsupport::LogCapture logs;
  Click({400, 300});  // lands on the label, a child without handlers
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(logs.Contains("[UI]"));
  EXPECT_EQ(EventSystem::RaycastAll({400, 300}).front().gameObject, label->gameObject());
}

TEST_F(PointerEvents, DragSequenceAndNoClickAfterDrag) {
  Record(ImageAt("card", {400, 300}, {100, 100}));
  MoveTo({400, 300});
  Input::PressMouseButton(0);
  Step();
  MoveTo({405, 300});  // under the threshold
  MoveTo({420, 300});
  MoveTo({430, 300});
  Input::ReleaseMouseButton(0);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"card:enter", "card:down", "card:begin", "card:drag 10", "card:up",
                                           "card:end"}));
}

TEST_F(PointerEvents, MaskClipsRaycastsToItsRect) {
  RectTransform* viewport = Element("viewport", {400, 300}, {100, 100});
  viewport->gameObject()->AddComponent<RectMask2D>();
  ImageAt("wide", {50, 50}, {300, 100}, &viewport->transform());
  EXPECT_EQ(EventSystem::RaycastAll({400, 300}).size(), 1u);
  EXPECT_TRUE(EventSystem::RaycastAll({520, 300}).empty());  // on the image, outside the mask
}

TEST_F(PointerEvents, SortingOrderDecidesBetweenCanvases) {
  ImageAt("low", {400, 300}, {100, 100});
  GameObject* top = GameObject::Create("Top");
  top->AddComponent<Canvas>()->sortingOrder = 5;
  Step();
  ImageAt("high", {400, 300}, {100, 100}, &top->transform());
  EXPECT_EQ(EventSystem::RaycastAll({400, 300}).front().gameObject->name(), "high");
  top->GetComponent<Canvas>()->sortingOrder = -5;
  EXPECT_EQ(EventSystem::RaycastAll({400, 300}).front().gameObject->name(), "low");
}

TEST_F(PointerEvents, ToggleGroupKeepsOneOn) {
  auto* group = canvasObject->AddComponent<ToggleGroup>();
  auto* a = ImageAt("a", {100, 100}, {50, 50})->gameObject()->AddComponent<Toggle>();
  auto* b = ImageAt("b", {200, 100}, {50, 50})->gameObject()->AddComponent<Toggle>();
  a->SetGroup(group);
  b->SetGroup(group);
  a->SetIsOn(true);
  std::vector<bool> changes;
  b->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
  Click({200, 100});
  EXPECT_TRUE(b->isOn());
  EXPECT_FALSE(a->isOn());
  Click({200, 100});  // clicking the one that is on keeps it on
  EXPECT_TRUE(b->isOn());
  EXPECT_EQ(changes, std::vector<bool>{true});
}

TEST_F(PointerEvents, WheelScrollsTheViewWithinItsContent) {
  RectTransform* view = Element("view", {400, 300}, {200, 100});
  view->gameObject()->AddComponent<Image>();
  view->gameObject()->AddComponent<RectMask2D>();
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  RectTransform* content = Element("content", {0, 0}, {0, 400}, &view->transform());
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetAnchoredPosition({0, 0});
  scroll->content = content;
  scroll->horizontal = false;
  std::vector<float> positions;
  scroll->onValueChanged.AddListener([&](glm::vec2 p) { positions.push_back(p.y); });
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
  MoveTo({400, 300});
  Input::Scroll(-3.0f);  // wheel down: 3 steps of 20 units
  Step();
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 60.0f);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f - 60.0f / 300.0f);
  Input::Scroll(-100.0f);  // far past the end stops at the bottom
  Step();
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 300.0f);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 150.0f);
  EXPECT_EQ(positions.size(), 3u);
}

namespace {
// An image that counts how often the pointer's cast tests it.
class CountedImage : public Image {
 public:
  int tests = 0;
  bool HitLocal(const glm::vec2& local) override {
    ++tests;
    return Image::HitLocal(local);
  }
};
}  // namespace

// The pointer's cast is made again only when something it reads changed: a
// still pointer over a still interface costs no cast however much else moves,
// and each change of the interface (an element moved, a world canvas carried
// by its parent, its camera moved) is found at the next frame.
TEST_F(PointerEvents, AStillPointerCastsOnlyWhenTheInterfaceChanges) {
  GameObject* cameraObject = GameObject::Create("camera");
  cameraObject->transform().SetPosition({0, 0, -10});
  cameraObject->AddComponent<Camera>();
  GameObject* carrier = GameObject::Create("carrier");
  carrier->transform().SetPosition({50, 0, 0});
  auto* worldCanvas = GameObject::Create("world", &carrier->transform())->AddComponent<Canvas>();
  worldCanvas->renderMode = RenderMode::WorldSpace;
  EnsureRect(worldCanvas->gameObject())->SetSizeDelta({2, 2});
  GameObject* cardObject = GameObject::Create("card", &worldCanvas->transform());
  RectTransform* cardRect = EnsureRect(cardObject);
  cardRect->SetSizeDelta({2, 2});
  auto* card = cardObject->AddComponent<CountedImage>();
  Record(card);
  auto* screen = Element("screen", {100, 100}, {50, 50})->gameObject()->AddComponent<CountedImage>();
  Record(screen);
  GameObject* elsewhere = GameObject::Create("elsewhere");
  MoveTo({400, 300});  // the middle of the screen: the camera's axis
  ASSERT_GT(card->tests + screen->tests, 0);

  const struct {
    const char* what;
    std::function<void()> change;
    bool casts;
    const char* event;  // what the change brings under the pointer, if anything
  } cases[] = {
      {"an object outside every canvas moves", [&] { elsewhere->transform().SetPosition({3, 4, 5}); }, false, nullptr},
      {"the world canvas's parent carries it under the pointer", [&] { carrier->transform().SetPosition({0, 0, 0}); },
       true, "card:enter"},
      {"the camera moves away", [&] { cameraObject->transform().SetPosition({50, 0, -10}); }, true, "card:exit"},
      {"the camera comes back", [&] { cameraObject->transform().SetPosition({0, 0, -10}); }, true, "card:enter"},
      {"a screen element moves under the pointer", [&] { screen->rectTransform()->SetAnchoredPosition({400, 300}); },
       true, "screen:enter"},
      {"nothing changes", [] {}, false, nullptr},
  };
  for (const auto& test : cases) {
    log.clear();
    const int cardTests = card->tests, screenTests = screen->tests;
    test.change();
    StepFrames(3);
    EXPECT_EQ(card->tests + screen->tests > cardTests + screenTests, test.casts) << test.what;
    if (test.event) EXPECT_NE(std::find(log.begin(), log.end(), test.event), log.end()) << test.what;
    else EXPECT_TRUE(log.empty()) << test.what;
    // Frames after a change are still again.
    const int settled = card->tests + screen->tests;
    StepFrames(3);
    EXPECT_EQ(card->tests + screen->tests, settled) << test.what;
  }
}

// Which canvas an element's pointer cast and layout go through follows every
// change of the chain above it: a canvas moved under another stops being a root,
// a canvas made or destroyed above one takes it in or lets it go.
TEST_F(PointerEvents, ACanvasIsARootUntilACanvasLiesAboveIt) {
  GameObject* holder = GameObject::Create("holder");
  auto* inner = GameObject::Create("inner", &holder->transform())->AddComponent<Canvas>();
  GameObject* panel = Element("panel", {400, 300}, {200, 200})->gameObject();
  GameObject* loose = GameObject::Create("loose");
  auto on = [](GameObject* object) { return [object] { return object->GetComponent<Canvas>(); }; };
  const struct {
    const char* what;
    std::function<void()> change;
    std::function<Canvas*()> root;
  } steps[] = {
      {"alone above the scene's objects", [] {}, [&] { return inner; }},
      {"the holder moves", [&] { holder->transform().SetPosition({5, 5, 0}); }, [&] { return inner; }},
      {"an object elsewhere gets a new parent", [&] { GameObject::Create("stray")->transform().SetParent(&loose->transform()); },
       [&] { return inner; }},
      {"the holder goes under the screen canvas", [&] { holder->transform().SetParent(&panel->transform(), false); },
       [&] { return canvas; }},
      {"a canvas is made on the holder", [&] { holder->AddComponent<Canvas>(); }, [&] { return canvas; }},
      {"an object elsewhere gets a new parent again",
       [&] { GameObject::Create("stray")->transform().SetParent(&loose->transform()); }, [&] { return canvas; }},
      {"the holder leaves for an object of no canvas", [&] { holder->transform().SetParent(&loose->transform(), false); },
       on(holder)},
      {"a canvas is made above it all", [&] { loose->AddComponent<Canvas>(); }, on(loose)},
      {"that canvas is destroyed", [&] { DestroyImmediate(loose->GetComponent<Canvas>()); }, on(holder)},
      {"the holder's canvas is destroyed", [&] { DestroyImmediate(holder->GetComponent<Canvas>()); },
       [&] { return inner; }},
  };
  for (const auto& step : steps) {
    inner->rootCanvas();  // asked before the change, as every frame asks
    step.change();
    EXPECT_EQ(inner->rootCanvas(), step.root()) << step.what;
    EXPECT_EQ(inner->isRootCanvas(), step.root() == inner) << step.what;
    Step();
  }
}

// A canvas that has nothing to catch the pointer (a description following its
// card, a floating number) is passed over while it only moves or fades, but
// whatever gives it a target under the still pointer is found in that frame.
TEST_F(PointerEvents, APanelWithoutTargetsGainsOneUnderAStillPointer) {
  auto* notes = GameObject::Create("notes")->AddComponent<Canvas>();
  notes->sortingOrder = 5;
  auto* panel = GameObject::Create("panel", &notes->transform());
  EnsureRect(panel)->SetSizeDelta({300, 300});
  auto* fade = panel->AddComponent<CanvasGroup>();
  auto* label = panel->AddComponent<Image>();
  label->raycastTarget = false;
  GameObject* hidden = ImageAt("hidden", {150, 150}, {80, 80}, &panel->transform())->gameObject();
  hidden->SetActive(false);
  Record(hidden->GetComponent<Image>());
  GameObject* made = nullptr;
  MoveTo({400, 300});
  const struct {
    const char* what;
    std::function<void()> change;
    const char* event;
  } steps[] = {
      {"the panel moves", [&] { panel->transform().SetLocalPosition({10, 0, 0}); }, nullptr},
      {"the panel fades", [&] { fade->SetAlpha(0.5f); }, nullptr},
      {"a target in it is switched on", [&] { hidden->SetActive(true); }, "hidden:enter"},
      {"and off (an object switched off hears no exit)", [&] { hidden->SetActive(false); }, nullptr},
      {"the panel moves again", [&] { panel->transform().SetLocalPosition({0, 0, 0}); }, nullptr},
      {"a target is made in it",
       [&] {
         made = ImageAt("made", {150, 150}, {80, 80}, &panel->transform())->gameObject();
         Record(made->GetComponent<Image>());
       },
       "made:enter"},
  };
  for (const auto& step : steps) {
    log.clear();
    step.change();
    Step();
    if (step.event) EXPECT_EQ(log, std::vector<std::string>{step.event}) << step.what;
    else EXPECT_TRUE(log.empty()) << step.what;
  }
}

// A target keeps whether the still pointer meets it for as long as nothing
// that places it changes: a text written elsewhere on its canvas tests it no
// more, while a move or a resize of it, of an object above it or of a mask that
// clips it is found in that frame.
TEST_F(PointerEvents, AStillPointerTestsATargetAgainOnlyOnceSomethingPlacingItChanged) {
  RectTransform* holder = Element("holder", {400, 300}, {200, 200});
  auto* clip = holder->gameObject()->AddComponent<RectMask2D>();
  // Centred on the holder, a little to the right: it covers 390 to 450 across.
  RectTransform* targetRect = Element("target", {0, 0}, {60, 60}, &holder->transform());
  targetRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  targetRect->SetAnchoredPosition({20, 0});
  auto* target = targetRect->gameObject()->AddComponent<CountedImage>();
  Record(target);
  Text* label = Element("label", {100, 500}, {200, 40})->gameObject()->AddComponent<Text>();
  label->raycastTarget = false;
  MoveTo({440, 300});
  ASSERT_EQ(log, std::vector<std::string>{"target:enter"});

  const struct {
    const char* what;
    std::function<void()> change;
    bool tests;
    const char* event;
  } cases[] = {
      {"a text elsewhere on the canvas is written", [&] { label->SetText("12"); }, false, nullptr},
      {"the object above moves it away", [&] { holder->SetAnchoredPosition({600, 300}); }, true, "target:exit"},
      {"and back", [&] { holder->SetAnchoredPosition({400, 300}); }, true, "target:enter"},
      {"the mask above shrinks away from the pointer", [&] { holder->SetSizeDelta({40, 40}); }, true, "target:exit"},
      {"the mask grows again", [&] { holder->SetSizeDelta({200, 200}); }, true, "target:enter"},
      {"the target shrinks off the pointer", [&] { target->rectTransform()->SetSizeDelta({10, 10}); }, true,
       "target:exit"},
      {"the target grows under it", [&] { target->rectTransform()->SetSizeDelta({60, 60}); }, true, "target:enter"},
      {"the mask is switched off", [&] { clip->SetEnabled(false); }, true, nullptr},
  };
  for (const auto& test : cases) {
    log.clear();
    const int tests = target->tests;
    test.change();
    Step();
    EXPECT_EQ(target->tests > tests, test.tests) << test.what;
    if (test.event) EXPECT_EQ(log, std::vector<std::string>{test.event}) << test.what;
    else EXPECT_TRUE(log.empty()) << test.what;
  }
}

// Under a still pointer the casts kept for each canvas follow the canvases as
// they are switched off and on again, made and destroyed, in any order: the
// pointer's target is always the top one under it.
TEST_F(PointerEvents, KeptCastsFollowCanvasesComingAndGoing) {
  auto layer = [&](const char* name, int order) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<Canvas>()->sortingOrder = order;
    Step();
    Record(ImageAt(name, {400, 300}, {100, 100}, &object->transform()));
    return object;
  };
  Image* base = ImageAt("base", {400, 300}, {100, 100});
  Record(base);
  GameObject* middle = layer("middle", 3);
  GameObject* top = layer("top", 6);
  MoveTo({400, 300});
  auto hovered = [] {
    GameObject* o = EventSystem::current()->hoveredObject();
    return o ? o->name() : std::string("nothing");
  };
  ASSERT_EQ(hovered(), "top");
  GameObject* made = nullptr;
  const struct {
    const char* what;
    std::function<void()> change;
    const char* target;
  } steps[] = {
      // The latest change then lies in another canvas than the one that goes.
      {"the base image grows", [&] { base->rectTransform()->SetSizeDelta({110, 110}); }, "top"},
      {"the top canvas is switched off", [&] { top->SetActive(false); }, "middle"},
      {"the middle one too", [&] { middle->SetActive(false); }, "base"},
      {"the top one comes back", [&] { top->SetActive(true); }, "top"},
      {"a canvas is made above all", [&] { made = layer("made", 9); }, "made"},
      {"the middle one comes back", [&] { middle->SetActive(true); }, "made"},
      {"the made one is destroyed", [&] { engine::Destroy(made); }, "top"},
      {"the top one is destroyed", [&] { engine::Destroy(top); }, "middle"},
  };
  for (const auto& step : steps) {
    step.change();
    StepFrames(2);
    EXPECT_EQ(hovered(), step.target) << step.what;
  }
}

// The screen's pointer meets a screen-camera canvas only while its camera draws
// to the screen, and a world canvas only while it has a camera to be met
// through (its own, else the main one): a camera given a texture, or another
// camera for a canvas, is found at the pointer's next move.
TEST_F(PointerEvents, ThePointerMeetsCameraCanvasesThroughTheCamerasTheyAreSeenBy) {
  GameObject* lensObject = GameObject::Create("lens");
  lensObject->transform().SetPosition({400, 300, -10});
  auto* lens = lensObject->AddComponent<Camera>();
  GameObject* asideObject = GameObject::Create("aside");
  asideObject->transform().SetPosition({50, 0, -10});
  auto* aside = asideObject->AddComponent<Camera>();
  asideObject->SetActive(false);  // not the main camera while the lens is live
  auto* onLens = GameObject::Create("on lens")->AddComponent<Canvas>();
  onLens->renderMode = RenderMode::ScreenSpaceCamera;
  onLens->worldCamera = lens;
  Step();
  Record(ImageAt("lensed", {400, 300}, {100, 100}, &onLens->transform()));
  auto* world = GameObject::Create("world")->AddComponent<Canvas>();
  world->renderMode = RenderMode::WorldSpace;
  world->sortingOrder = 1;  // over the lens's canvas where both are met
  world->transform().SetPosition({400, 300, 0});
  EnsureRect(world->gameObject())->SetSizeDelta({2, 2});
  GameObject* cardObject = GameObject::Create("card", &world->transform());
  EnsureRect(cardObject)->SetSizeDelta({2, 2});
  Record(cardObject->AddComponent<Image>());
  auto hovered = [] {
    GameObject* o = EventSystem::current()->hoveredObject();
    return o ? o->name() : std::string("nothing");
  };
  MoveTo({400, 300});
  ASSERT_EQ(hovered(), "card");
  const struct {
    const char* what;
    std::function<void()> change;
    const char* target;
  } steps[] = {
      {"the lens draws into a texture: no camera is left for the world canvas",
       [&] { lens->targetTexture = RenderTexture::Create(800, 600); }, "nothing"},
      {"the lens draws to the screen again", [&] { lens->targetTexture = nullptr; }, "card"},
      {"the world canvas is seen by a camera looking elsewhere",
       [&] {
         asideObject->SetActive(true);
         world->worldCamera = aside;
       },
       "lensed"},
      {"and by the main camera again", [&] { world->worldCamera = nullptr; }, "card"},
      {"the main camera looks elsewhere", [&] { lensObject->transform().SetPosition({50, 0, -10}); }, "nothing"},
  };
  float x = 400;
  for (const auto& step : steps) {
    step.change();
    x = x == 400 ? 401 : 400;
    MoveTo({x, 300});
    EXPECT_EQ(hovered(), step.target) << step.what;
  }
}
