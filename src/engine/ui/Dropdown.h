// A selector of one option from a list: the caption shows the chosen option; a
// click opens a simple popup list under it (one button per option), and picking
// one sets the value and tells the listeners. A press anywhere else closes it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    std::shared_ptr<Sprite> image;
  };
  std::vector<OptionData> options;
  UIEvent<int> onValueChanged;
  Text* captionText = nullptr;
  float itemHeight = 30.0f;
  float itemFontSize = 20.0f;

  int value() const { return value_; }
  void SetValue(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  void RefreshShownValue();

  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(list_); }
  GameObject* listObject() const { return list_.Get(); }

  void OnPointerClick(PointerEventData& eventData) override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override { Hide(); }

 private:
  void Set(int v, bool notify);
  int value_ = 0;
  Ref<GameObject> list_;
  long long openedFrame_ = -1;
};

}  // namespace engine::ui
