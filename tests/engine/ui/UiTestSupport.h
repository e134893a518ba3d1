// A headless canvas on an 800x600 screen with an event system, and helpers to
// make elements and move the scripted mouse.
#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace uitest {

using namespace engine;
using namespace engine::ui;

class UiTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GlyphCache::UseFixedMetrics(true);
    Input::SetScreenSize(800, 600);
    canvasObject = GameObject::Create("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Step();
  }
  void TearDown() override {
    GlyphCache::UseFixedMetrics(false);
    EngineTest::TearDown();
  }
  // An element of that size centred at a pixel position of the canvas.
  RectTransform* Element(const std::string& name, glm::vec2 centre, glm::vec2 size, Transform* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent ? parent : &canvasObject->transform());
    RectTransform* r = EnsureRect(o);
    r->SetAnchors({0, 0}, {0, 0});
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(centre);
    return r;
  }
  Image* ImageAt(const std::string& name, glm::vec2 centre, glm::vec2 size, Transform* parent = nullptr) {
    return Element(name, centre, size, parent)->gameObject()->AddComponent<Image>();
  }
  void MoveTo(glm::vec2 p) {
    Input::MoveMouse(p);
    Step();
  }
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace uitest
