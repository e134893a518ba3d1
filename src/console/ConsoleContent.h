// The console's log: one rich-text line per message in a scrolling list, oldest
// at the top, at most `maxLines` of them (the oldest goes first), kept scrolled
// to the newest line. Lines are laid out with the rest of the canvas, once a
// frame, however many arrive in it; a hidden log scrolls when it shows again.
#pragma once
#include <deque>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Templates.h"

namespace engine::ui {
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

namespace Quillmoor::SimpleConsole {

class ConsoleContent : public engine::Behaviour {
 public:
  // Builds one line; its text element shows the message.
  engine::Template line;
  engine::ui::ScrollRect* scrollRect = nullptr;
  engine::ui::RectTransform* contentParent = nullptr;
  int maxLines = 50;
  std::deque<engine::Ref<engine::GameObject>> lineQueue;

  void Output(const std::string& msg);
  void Clear();
  void OnEnable() override { ScrollToBottom(); }

 private:
  void ScrollToBottom();
  engine::Coroutine scrolling_;
};

}  // namespace Quillmoor::SimpleConsole
