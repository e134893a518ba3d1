// The card picker of the table scenes (copy, merge, lake, campfire, start): a
// paged grid of display cards laid out in rows on the picker's plane, with page
// buttons. A click takes a card out of the grid (its place stays empty until it
// is returned) and hands it to the scene's action.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/Multicast.h"

class Button3D;

namespace engine {
class GameObject;
class TextRenderer;
struct Template;
}  // namespace engine
namespace Game::Cards {
class Card;
}
namespace Game::UI {
class CardForDisplay;
}

namespace Game::Scene {

class CardDisplayer : public engine::Behaviour {
 public:
  using CardPtr = std::shared_ptr<Game::Cards::Card>;
  static constexpr const char* NoMorePageTip = "?????";
  static constexpr float ShowStepSeconds = 0.04f;

  int RowCount = 2;
  int CountPerRow = 4;
  glm::vec2 Space{0.14f, 0.19f};
  // Centre of the page, local to the picker; the picker's own origin without one.
  engine::Ref<engine::GameObject> StartPosition;
  const engine::Template* cardTemplate = nullptr;
  // The display cards' scale under the picker.
  float CardScale = 1.0f;
  engine::Ref<Button3D> prePageButton;
  engine::Ref<Button3D> nextPageButton;
  engine::Ref<engine::TextRenderer> tipText;
  std::vector<CardPtr> cards;
  std::vector<engine::Ref<Game::UI::CardForDisplay>> drivers;
  engine::Coroutine showAnimation;
  std::function<void(Game::UI::CardForDisplay*)> action;
  int currentPage = 0;
  bool isInputDisabled = false;

  void Start() override;
  void OnDestroy() override;

  void Display(const std::vector<CardPtr>& list, const std::string& tip, bool disableInput);
  void Clear();
  void ShowFirstPage() { ShowPage(0); }
  void ShowPage(int page);
  void ShowNextPage();
  void ShowPrePage();
  void SetCardSelectEvent(std::function<void(Game::UI::CardForDisplay*)> callback) { action = std::move(callback); }
  void PopCard(Game::UI::CardForDisplay* card);
  void ReturnCard(Game::UI::CardForDisplay* card);
  glm::vec3 GetCardPositionForIndex(int index) const;
  int CardsPerPage() const { return RowCount * CountPerRow; }
  int MaxPage() const;
  void UpdatePage(int page);

 private:
  engine::Routine ShowAnimation();
  void DestroyShown();
  glm::vec3 StartLocal() const;
  std::vector<std::pair<engine::Ref<Button3D>, Quillmoor::Multicast::Id>> pageHooks_;
};

}  // namespace Game::Scene
