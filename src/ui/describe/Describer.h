// The scene's tooltip host on the screen canvas: it makes the shared main window
// on first use (every hover of a card, an item, a marked cell or a cell cover
// shows there) and windows of their own for callers that keep them (the board
// merge's preview). It is the IDescriber service while enabled. The window
// templates are built by code ("UI/DescriptionWindow" and the others below).
#pragma once
#include "cards/describe/IDescriber.h"
#include "engine/Object.h"
#include "framework/BaseMonoManager.h"

namespace engine {
struct Template;
class Transform;
}  // namespace engine

namespace Game::UI {

class DescriptionWindow;
class DescriptionWindowForCard;

class Describer : public Quillmoor::BaseMonoManager<Describer>, public IDescriber {
 public:
  static constexpr const char* WindowTemplate = "UI/DescriptionWindow";
  static constexpr const char* ElementTemplate = "UI/DescriptionElement";
  static constexpr const char* CardWindowTemplate = "UI/DescriptionWindowForCard";
  static constexpr const char* CardElementTemplate = "UI/DescriptionElementForCard";
  // Width of a text window in canvas pixels of the reference size.
  static constexpr float WindowWidth = 500.0f;

  const engine::Template* DescriptionWindowPrefab = nullptr;
  const engine::Template* DescriptionWindowCardPrefab = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The host's main window, made on first use; none without a host.
  static DescriptionWindow* MainWindowOfScene();

  DescriptionWindow* GetMainWindow();
  DescriptionWindow* CreateWindow();
  DescriptionWindowForCard* CreateCardWindow();

  IDescriptionWindow* MainWindow() override;
  IDescriptionWindow* TryGetMainWindow() override;
  IDescriptionWindow* CreateDescriptionWindow() override;
  ICardPreviewWindow* CreateDescriptionWindowForCrd() override;
  void PrepareTexts(const std::vector<std::string>& texts) override;

  // The four templates; called by the interface's start-up.
  static void RegisterTemplates();
  // A host on a screen canvas of its own under `parent`, drawn above the scene's panels.
  static Describer* CreateOnCanvas(engine::Transform& parent);

 private:
  // The raster sizes of a description line's text: its own, its highlighted words (125 %) and the names it
  // gives (130 %), at its canvas's scale on the screen as it stands.
  std::vector<int> LineSizes();
  // Opens the fonts a description line shows with the scene, not in the frame that first shows one.
  void PrepareLineFonts();

  engine::Ref<DescriptionWindow> mainWindow;
};

}  // namespace Game::UI
