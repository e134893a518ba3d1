#include "console/ConsoleContent.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Quillmoor::SimpleConsole {

void ConsoleContent::Output(const std::string& msg) {
  if (!contentParent || !line.build) return;
  engine::GameObject* added = engine::Instantiate(line, &contentParent->transform());
  if (auto* text = added->GetComponentInChildren<engine::ui::Text>(true)) text->SetText(msg);
  lineQueue.emplace_back(added);
  while (static_cast<int>(lineQueue.size()) > maxLines) {
    if (engine::GameObject* oldest = lineQueue.front().Get()) engine::Destroy(oldest);
    lineQueue.pop_front();
  }
  // The canvas lays the lines out before it draws; the scroll waits for that.
  if (isActiveAndEnabled()) ScrollToBottom();
}

void ConsoleContent::Clear() {
  for (auto& queued : lineQueue)
    if (engine::GameObject* object = queued.Get()) engine::Destroy(object);
  lineQueue.clear();
}

void ConsoleContent::ScrollToBottom() {
  if (!scrollRect) return;
  // On the next frame, once the canvas has settled the new line's size; one
  // pending scroll serves every line of this frame.
  if (scrolling_.IsRunning()) return;
  engine::Ref<ConsoleContent> self(this);
  scrolling_ = StartCoroutine(engine::MakeRoutine([self]() -> engine::Routine {
    co_await engine::NextFrame{};
    if (ConsoleContent* content = self.Get(); content && content->scrollRect)
      content->scrollRect->SetVerticalNormalizedPosition(0.0f);
  }));
}

}  // namespace Quillmoor::SimpleConsole
