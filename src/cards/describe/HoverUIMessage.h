// The older tooltip contracts: a hovered object answers a request listing
// panels (a title and a message each, or a card), which the interface's hover
// stack (HoverUI) would show beside the target. The cell cover's view and the
// store items answer them; the stack itself is reached only from authored
// objects.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "cards/describe/IDescriber.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}
namespace Game::Cards {
class Card;
}

namespace Game::UI {

class PanelContent {
 public:
  PanelContent(std::string title, std::string message) : Title(std::move(title)), Message(std::move(message)) {}
  std::string Title;
  std::string Message;
};

class HoverPanelInfo {
 public:
  // An empty content list: AddContent always has a list to append to.
  HoverPanelInfo() = default;
  HoverPanelInfo(const std::string& title, const std::string& message) { contents.emplace_back(title, message); }
  virtual ~HoverPanelInfo() = default;

  std::vector<PanelContent> contents;
  void AddContent(PanelContent content) { contents.push_back(std::move(content)); }
};

class CardHoverPanelInfo : public HoverPanelInfo {
 public:
  CardHoverPanelInfo(std::shared_ptr<Game::Cards::Card> card, bool DescribeThisCard)
      : Card(std::move(card)), ShouldDescribe(DescribeThisCard) {}
  std::shared_ptr<Game::Cards::Card> Card;
  bool ShouldDescribe = false;
};

class HoverUIMessage {
 public:
  HoverUIMessage(engine::Transform* target, bool isUILayer) : target(target), isUILayer(isUILayer) {}

  TransformRef target;
  std::vector<std::shared_ptr<HoverPanelInfo>> panelList;
  float UIMinScale = 0.5f;
  float UIMaxScale = 1.2f;
  float distanceFactor = 0.5f;
  glm::vec3 offset{0.0f};
  bool isUILayer = false;

  void SetUIScale(float min, float max, float factor) {
    UIMinScale = min;
    UIMaxScale = max;
    distanceFactor = factor;
  }
  void AddPanel(std::shared_ptr<HoverPanelInfo> panel) { panelList.push_back(std::move(panel)); }
  const std::vector<std::shared_ptr<HoverPanelInfo>>& GetPanelInfoLists() const { return panelList; }
};

class IHoverUIMessage {
 public:
  virtual ~IHoverUIMessage() = default;
  virtual HoverUIMessage GetMessage() = 0;
};

class IHoverPointer {
 public:
  virtual ~IHoverPointer() = default;
  virtual void OnMouseEnter() = 0;
  virtual void OnMouseExit() = 0;
};

}  // namespace Game::UI
