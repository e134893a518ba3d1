// The speech box in which the opponent's sentences appear, and the user tips of
// the scenes (only logged). The dialogue drives the box through IDialogBox,
// which it registers while it is enabled.
#pragma once
#include <string>

#include "engine/Object.h"
#include "events/dialogue/IDialogBox.h"
#include "framework/BaseMonoManager.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace Game::UI {

class DialogUI : public Quillmoor::BaseMonoManager<DialogUI>, public Game::Dialog::IDialogBox {
 public:
  engine::Ref<engine::GameObject> mainObject;
  engine::Ref<engine::ui::Text> text;

  void OnEnable() override;
  void OnDisable() override;

  void Display(const std::string& content) override;
  void CloseDialog() override;
  void Alert(const std::string& content, float DisplayTime);
  void DisplayWithTime(const std::string&) {}

  // The box on a canvas of its own, above the battle's panels, hidden at first.
  static DialogUI* Build();
};

}  // namespace Game::UI
