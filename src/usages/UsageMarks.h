// The marks every usage leaves on the board while a card is aimed: the dotted
// outline of a card (a valid target, the chosen one, the one under the pointer)
// and the outline line of a cell, whose colour is an emission colour and so
// may be brighter than white. One palette for all usages, so the player reads
// every card's targeting the same way, and the few board walks they share.
#pragma once
#include <memory>
#include <vector>

#include "engine/render/Color.h"

class Indicator;
namespace engine {
class GameObject;
}
namespace Game::Cards {
class CardDriver;
}
namespace Game::Scene::Battle {
class CardGrid;
}

namespace Game::Cards::Usage::Marks {

using Game::Scene::Battle::CardGrid;

inline constexpr engine::Color Unselected{1.0f, 0.62352943f, 0.0f, 1.0f};
inline constexpr engine::Color Selected{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color HighLight{1.0f, 1.0f, 1.0f, 1.0f};
// A cell line under the pointer, and at rest.
inline constexpr engine::Color LineHover{2.0f, 2.0f, 2.0f, 2.0f};
inline constexpr engine::Color LineRest{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr const char* LineEnterAnimation = "Enter";
inline constexpr const char* LineIdleAnimation = "IDLE";

// The live cards standing on cells, in cell order; none without a board.
std::vector<CardDriver*> BoardCards();
// The cells of the board in list order; none without a board.
std::vector<CardGrid*> BoardCells();
// The cell a hovered collider stands for, or none.
CardGrid* CellOf(engine::GameObject* object);

void ShowOutline(CardDriver* driver, const engine::Color& color);
void SetOutlineColor(CardDriver* driver, const engine::Color& color);
void HideOutline(CardDriver* driver);
void HideAllOutlines();

void HoverLine(CardGrid* cell);
void RestLine(CardGrid* cell);
// Every cell line back to rest and hidden.
void ResetAllLines();

// The arrow from a chosen card to the pointer, made on its first show.
void ShowArrowFrom(std::unique_ptr<Indicator>& arrow, CardDriver* from, float width);
void ReleaseArrow(std::unique_ptr<Indicator>& arrow);

}  // namespace Game::Cards::Usage::Marks
