// Shared set-up of the opponent's tests: the card board's content (cards to die,
// freeze and be hurt), a speech box that records what it shows, the opponent
// with its close-up camera, the global command sequence, and one dialogue
// script whose every sentence names its key.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardBoardSupport.h"
#include "engine/Input.h"
#include "engine/TextAsset.h"
#include "engine/camera/VirtualCamera.h"
#include "events/dialogue/DialogDataBase.h"
#include "events/dialogue/IDialogBox.h"
#include "events/dialogue/OpponentAI.h"
#include "framework/Service.h"
#include "framework/cmd/CmdSequenceManager.h"
#include "framework/input/MyInput.h"

namespace dialoguetests {

class RecordingBox : public Game::Dialog::IDialogBox {
 public:
  std::vector<std::string> shown;
  std::string current;
  int closes = 0;
  void Display(const std::string& content) override {
    shown.push_back(content);
    current = content;
  }
  void CloseDialog() override {
    current.clear();
    ++closes;
  }
};

// One variant per key, whose sentences are the key and then "more" (muted).
inline std::string ScriptOf(const std::vector<std::string>& keys) {
  std::string text;
  for (const auto& key : keys) text += "@" + key + "\n{\n{\n\"" + key + "\"\n[Mute] \"more\"\n}\n}\n";
  return text;
}

class OpponentTest : public boardtests::CardBoardTest {
 protected:
  void SetUp() override {
    CardBoardTest::SetUp();
    engine::World::BeginBatch();
    engine::GameObject::Create("CmdSequenceManager")->AddComponent<Quillmoor::Cmd::CmdSequenceManager>();
    engine::GameObject* object = engine::GameObject::Create("OpponentAI");
    opponent = object->AddComponent<Game::Dialog::OpponentAI>();
    engine::GameObject* cameraObject = engine::GameObject::Create("OpponentCamera", &object->transform());
    camera = cameraObject->AddComponent<engine::VirtualCamera>();
    camera->priority = 0;
    opponent->_camera = camera;
    engine::World::EndBatch();
    Step();
  }

  void UseScript(const std::string& text) {
    script_ = engine::TextAsset{"NPCDefine/Dialog/Test", text};
    ASSERT_TRUE(Game::Dialog::DialogDataBase::InitMap(&script_));
  }
  void Click() {
    engine::Input::PressMouseButton(0);
    Step();
    engine::Input::ReleaseMouseButton(0);
    Step();
  }
  bool Idle() const {
    auto global = Quillmoor::Cmd::CmdSequenceManager::GlobalSequence();
    return opponent->QueuedSpeechCount() == 0 && global->QueuedCount() == 0 && global->ExecutingCount() == 0;
  }
  // Clicks every sentence away, once it has been shown long enough, until no
  // speech and no command is left.
  void SpeakThrough(int maxClicks = 60) {
    for (int i = 0; i < maxClicks && !Idle(); ++i) {
      StepSeconds(Game::Dialog::OpponentAI::SentenceMinimumTime + 0.05f);
      Click();
    }
    StepSeconds(0.5f);
    ASSERT_TRUE(Idle()) << "a speech still waits after " << maxClicks << " clicks";
  }
  // The first sentences shown since the last call: one per speech.
  std::vector<std::string> Spoken() {
    std::vector<std::string> keys;
    for (const auto& line : box.shown)
      if (line != "more") keys.push_back(line);
    box.shown.clear();
    return keys;
  }
  void StartCoroutineOnOpponent(engine::Routine routine) { opponent->StartCoroutine(std::move(routine)); }
  static bool HoldsDialog() {
    const auto& held = MyInput::HandleList();
    return std::find(held.begin(), held.end(), "Dialog") != held.end();
  }

  RecordingBox box;
  Quillmoor::ScopedService<Game::Dialog::IDialogBox> boxService{&box};
  Game::Dialog::OpponentAI* opponent = nullptr;
  engine::VirtualCamera* camera = nullptr;

 private:
  engine::TextAsset script_;
};

}  // namespace dialoguetests
