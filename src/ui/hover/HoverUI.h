// The hover panel stack: shown a request (HoverUIMessage), it stacks one panel
// object per card entry next to the request's target, scaled by the distance to
// the camera and kept inside the screen, and hides itself while the battle's
// action phase runs. Nothing in the game hands it a request; the cell covers
// and store items build requests and answer its pointer contracts, so it stays
// as the older tooltip path beside the description windows.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "cards/describe/HoverUIMessage.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/physics/LayerMask.h"
#include "framework/event/EventDefine_Game.h"

namespace engine {
struct Template;
namespace ui {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine
namespace Game::UI {

class UICardDriver;

class IHoverPanelRenderer {
 public:
  virtual ~IHoverPanelRenderer() = default;
  virtual void SetTitle(const std::string& str) = 0;
  virtual void SetContent(const std::string& str) = 0;
  virtual void Clear() = 0;
  virtual void LayoutRefresh() = 0;
  virtual engine::ui::RectTransform* GetRectTransform() = 0;
};

class HoverPanelRenderer : public engine::Behaviour, public IHoverPanelRenderer {
 public:
  engine::Ref<engine::ui::Text> nameText;
  engine::Ref<engine::ui::Text> contentText;
  void SetTitle(const std::string& str) override;
  void SetContent(const std::string& str) override;
  void Clear() override;
  void LayoutRefresh() override;
  engine::ui::RectTransform* GetRectTransform() override;
};

class HoverUI;

// Draws nothing: what a card panel should show was never settled.
class HoverCardPanel : public engine::Behaviour, public IHoverPanelRenderer {
 public:
  engine::Ref<HoverUI> descriptionUI;
  engine::Ref<UICardDriver> card;
  void Init(const CardHoverPanelInfo&) {}
  void SetTitle(const std::string&) override {}
  void SetContent(const std::string&) override {}
  void Clear() override;
  void LayoutRefresh() override {}
  engine::ui::RectTransform* GetRectTransform() override;
  void OnDestroy() override;
};

class HoverUI : public engine::Behaviour {
 public:
  static constexpr float ShowFadeSeconds = 0.2f;

  engine::Ref<engine::GameObject> ViewRoot;
  std::optional<HoverUIMessage> tempUIMessage;
  const engine::Template* textPanelPrefab = nullptr;
  const engine::Template* cardPanelPrefab = nullptr;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  std::vector<IHoverPanelRenderer*> panels;
  bool IsAble = true;
  engine::LayerMask detectorLayerMask;

  void ShowPanel(const HoverUIMessage& message);
  void ClosePanel() { Clear(); }
  void Show();
  void Hide();
  void Clear();
  IHoverPanelRenderer* GetCardPanel();
  IHoverPanelRenderer* GetTextPanel();
  void AddTextPanel(const HoverPanelInfo&) {}
  void UpdateUIPos();
  // While the action phase runs: hidden, cleared and not placed.
  engine::Routine Disable(EventDefine_Game::OnBattleStartCoroutine* message);
  engine::Routine Enable(EventDefine_Game::OnBattleEndCoroutine* message);
  // The scale of the panels for a target at this distance from the camera.
  static float ScaleFor(const HoverUIMessage& message, float distance);

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override { Clear(); }

 private:
  // The objects of `panels`, by position: a panel already gone is skipped.
  std::vector<engine::Ref<engine::GameObject>> panelObjects_;
  template <class Visit>
  void ForLivePanels(Visit visit) {
    for (size_t i = 0; i < panels.size(); ++i)
      if (i < panelObjects_.size() && panelObjects_[i]) visit(panels[i]);
  }
  friend IHoverPanelRenderer* MakeHoverPanel(HoverUI& host, const engine::Template* prefab);
};

}  // namespace Game::UI
