// The start of a run that is not resumed (scene type Start): the opponent comes
// forward and talks the player through the start, shows the starting deck page
// by page (each press of the left button turns a page, one more goes on), and
// lets the player add one of three creature cards and then one of three skill
// cards to the deck; then the run goes to the map. The tutorial run shows a
// picture of the map between two speeches instead and offers no cards.
#pragma once
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/scene/SceneBase.h"

namespace engine {
class GameObject;
class VirtualCamera;
}  // namespace engine
namespace Game::Cards {
enum class CardAccess : int;
}

namespace Game::Scene {

class CardDisplayer;
class CardOptionDisplayer;

class SceneStart : public SceneBase {
 public:
  static constexpr int LiveCameraPriority = 100;
  static constexpr int OpponentCameraPriority = 101;
  static constexpr float PageTurnPause = 0.3f;
  static constexpr float BeforeChoicePause = 0.4f;
  static constexpr int ChoiceSize = 3;

  static constexpr const char* OnEnterKey = "SceneStart_OnEnter";
  static constexpr const char* BeforeDisplayInitialCardKey = "SceneStart_BeforeDisplayInitialCard";
  static constexpr const char* BeforeSelectCardKey = "SceneStart_BeforeSelectCard";
  static constexpr const char* AfterSelectCardKey = "SceneStart_AfterSelectCard";
  static constexpr const char* OnEnterFirstKey = "SceneStart_OnEnter_first";
  static constexpr const char* DisplayMapKey = "SceneStart_displayMap";
  static constexpr const char* DisplayMap2Key = "SceneStart_displayMap2";

  engine::Ref<engine::VirtualCamera> VCamera;
  engine::Ref<CardDisplayer> displayer;
  engine::Ref<CardOptionDisplayer> optionDisplayer;
  // The picture of the map, shown only while the tutorial explains it.
  engine::Ref<engine::GameObject> map;

  engine::Routine OnBeginEnter() override { co_return; }
  void OnEnter() override;
  engine::Routine OnBeginExit() override;
  void OnExit() override {}

 private:
  engine::Routine NormalSequence();
  engine::Routine TutorialSequence();
  engine::Routine Arrive();
  engine::Routine Say(std::string key, bool focus = false);
  engine::Routine ShowStartingDeck();
  engine::Routine ChooseCard(Game::Cards::CardAccess access);
  engine::Routine Leave();
  void SetOpponentCamera(int priority);
};

}  // namespace Game::Scene
