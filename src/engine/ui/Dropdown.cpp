/*
 * Keeps a chosen index in step with its caption and runs the popup that changes it. A click
 * toggles the popup; Show builds the rows from the options as they are at that moment, and a row's
 * button leads through Hide to SetValue. Set clamps the index, refreshes the caption and tells the
 * listeners. The Ref to the list doubles as the open state, and Update closes the list on a press
 * elsewhere.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (auto& t : texts) options.push_back({t, nullptr});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  // Written straight to the field, so the listeners hear nothing of the reset.
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  if (!captionText) return;
  captionText->SetText(value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[value_].text : "");
}

void Dropdown::Set(int v, bool notify) {
  // With three options 7 becomes 2 and -1 becomes 0; an empty list is handled apart, as its upper
  // bound would be -1, below the lower one.
  v = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
  bool changed = v != value_;
  value_ = v;
  RefreshShownValue();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::Show() {
  if (list_ || options.empty()) return;
  Canvas* canvas = CanvasOf(gameObject());
  if (!canvas) return;
  Canvas* root = canvas->rootCanvas();
  RectTransform* own = EnsureRect(gameObject());
  GameObject* list = GameObject::Create("Dropdown List", &root->transform());
  RectTransform* listRect = EnsureRect(list);
  // Under the drop-down, as wide as it, on top of the rest of the canvas.
  auto corners = own->GetWorldCorners();
  glm::vec3 bottomLeft = root->transform().InverseTransformPoint(corners[0]);
  float width = own->size().x;
  float height = itemHeight * static_cast<float>(options.size());
  // The pivot is the top left corner, so the list hangs down from the drop-down's bottom left.
  listRect->SetPivot({0, 1});
  listRect->SetSizeDelta({width, height});
  list->transform().SetLocalPosition({bottomLeft.x, bottomLeft.y, 0});
  list->transform().SetLocalScale(glm::vec3(1.0f));
  list->AddComponent<Image>()->SetColor({0.15f, 0.15f, 0.15f, 0.95f});
  for (size_t i = 0; i < options.size(); ++i) {
    GameObject* item = GameObject::Create("Item " + std::to_string(i) + ": " + options[i].text, &list->transform());
    RectTransform* r = EnsureRect(item);
    r->SetAnchors({0, 1}, {1, 1});
    r->SetPivot({0.5f, 1});
    r->SetSizeDelta({0, itemHeight});
    // Rows hang from the top edge: at a height of 30, row 2 sits at -60.
    r->SetAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
    auto* image = item->AddComponent<Image>();
    image->SetColor(static_cast<int>(i) == value_ ? Color{0.35f, 0.35f, 0.35f, 1} : Color{0.22f, 0.22f, 0.22f, 1});
    auto* button = item->AddComponent<Button>();
    int index = static_cast<int>(i);
    Ref<Dropdown> self(this);
    button->onClick.AddListener([self, index] {
      if (Dropdown* d = self.Get()) {
        // Hiding first lets go of the list before the value's listeners run, so one that calls
        // Show can open a new list.
        d->Hide();
        d->SetValue(index);
      }
    });
    GameObject* label = GameObject::Create("Text", &item->transform());
    EnsureRect(label)->StretchToParent();
    auto* text = label->AddComponent<Text>();
    text->SetText(options[i].text);
    text->fontSize = itemFontSize;
    text->alignment = TextAnchor::MiddleLeft;
    text->raycastTarget = false;
  }
  list_ = list;
  openedFrame_ = Time::frameCount;
}

void Dropdown::Hide() {
  if (GameObject* list = list_.Get()) Destroy(list);
  list_.Reset();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  if (list_) Hide();
  else Show();
}

void Dropdown::Update() {
  GameObject* list = list_.Get();
  // The frame that opened the list is passed over, so a press reported in it does not close the
  // list at once.
  if (!list || openedFrame_ == Time::frameCount || !Input::GetMouseButtonDown(0)) return;
  // A press outside the list (and outside the drop-down itself, whose click toggles it) closes it.
  EventSystem* events = EventSystem::current();
  GameObject* hovered = events ? events->hoveredObject() : nullptr;
  bool inside = hovered && (hovered->transform().IsChildOf(&list->transform()) ||
                            hovered->transform().IsChildOf(&transform()));
  if (!inside) Hide();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The list is a child of the root canvas, not of the drop-down, so it would stay on screen if it
  // were not closed here.
  Hide();
}

}  // namespace engine::ui
