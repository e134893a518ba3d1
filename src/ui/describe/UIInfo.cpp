/*
 * Pointer enter puts the stored line into the host's main window and ties that window to this
 * element's transform; pointer exit and disabling ask for it to be hidden by the same transform.
 */
#include "ui/describe/UIInfo.h"

#include <cmath>
#include <sstream>

#include "cards/describe/IDescriber.h"
#include "framework/Service.h"

namespace Game::UI {
namespace {

// Stream output drops trailing zeros: 24.0f becomes "24", so the size tag carries no needless
// decimals.
std::string Number(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

void UIInfoDynamic::OnPointerEnter(engine::ui::PointerEventData&) {
  if (!message) return;
  IDescriber* host = Quillmoor::Service<IDescriber>::Get();
  IDescriptionWindow* window = host ? host->MainWindow() : nullptr;
  if (!window) return;
  window->Show(*message);
  window->SetPos(&transform(), glm::vec3(0.12f, 0.0f, 0.0f));
}

void UIInfoDynamic::OnPointerExit(engine::ui::PointerEventData&) {
  if (message) HideIfShown();
}

void UIInfoDynamic::OnDisable() {
  if (message) HideIfShown();
}

void UIInfoDynamic::HideIfShown() {
  HideMainWindowIfShowingFor(&transform());
}

void UIInfo::Awake() {
  message = DescriberMessage("<color=" + color + "><size=" + Number(size) + ">" + Description + "</size></color>",
                             TextAlignmentOptions::Center);
}

}  // namespace Game::UI
