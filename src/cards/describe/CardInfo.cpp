/*
 * Fills, places and hides the shared description window as the pointer enters and leaves.
 * Disabling blocks only opening; leaving or destruction still asks the window to hide, if it is
 * showing for this follow target.
 */
#include "cards/describe/CardInfo.h"

#include "cards/describe/IDescriber.h"
#include "cards/describe/IDescriberMessage.h"
#include "engine/GameObject.h"
#include "framework/Service.h"

namespace Game::UI {

void CardInfo::Awake() {
  if (!imessage) imessage = gameObject()->GetComponent<IDescriberMessage>();
}

engine::Transform* CardInfo::FollowTarget() { return target ? target.Get() : &transform(); }

void CardInfo::OnPointerEnter() {
  if (!isEnable_ || !imessage) return;
  IDescriber* host = Quillmoor::Service<IDescriber>::Get();
  IDescriptionWindow* window = host ? host->MainWindow() : nullptr;
  if (!window) return;
  auto lines = imessage->GetMessage();
  // Null stands for no lines; otherwise the pointer refers to a local that ends with this call.
  window->Show(lines ? &*lines : nullptr);
  window->SetPos(FollowTarget(), offset + ExtraOffset);
  window->SetScale(Scale);
}

void CardInfo::OnPointerExit() {
  HideMainWindowIfShowingFor(FollowTarget());
}

void CardInfo::OnDestroy() { OnPointerExit(); }

}  // namespace Game::UI
