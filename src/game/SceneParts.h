// The parts several scenes share: the framework's objects every scene holds and
// the desk the game is played on, with its camera and lamp.
#pragma once

namespace game {

// The game manager (the first one survives, later copies remove themselves), the
// host of command sequences, the screen transition and the two sound services.
void AddFrameworkObjects();
// The table, the camera that looks at it from the player's eye and its lamp.
void AddDesk();
// What the game scene shows over every in-game scene: the player's health, money
// and deck with the coin shower, the loss panel, the confirm window and the
// settings window (Escape), and the camera's three full-screen effects.
void AddRunDisplay();

}  // namespace game
