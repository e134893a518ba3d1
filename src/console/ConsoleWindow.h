// The authored console of every scene: a canvas over everything else holding
// the console and its window (hidden until opened) along the top of the screen,
// with the log, the input line below it and the box of proposals, laid out for
// 1280 x 720 and scaled with the screen. The ignore rules come from their asset.
#pragma once

namespace Quillmoor::SimpleConsole {

class SimpleConsole;

struct ConsoleWindow {
  static constexpr int SortingOrder = 1000;
  // Builds the console into the current scene; the console already there when
  // the scene has one.
  static SimpleConsole* Create();
};

}  // namespace Quillmoor::SimpleConsole
