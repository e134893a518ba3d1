// The opponent across the table: it loads an NPC's figure, voice and dialogue
// from the NPC's definition, comes on stage and leaves, and speaks a dialogue
// key's random variant sentence by sentence in the speech box, each sentence
// held until the player clicks. Lines said again and again are throttled per
// key; the counters live as long as the opponent. It plays no cards.
//
// Speeches never overlap: one asked for while another runs waits its turn, and
// the "Dialog" input handle is held from the first speech's start until the last
// waiting one has ended, so no click reaches the board in between.
#pragma once
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "battle/IBattleOpponent.h"
#include "battle/NPCType.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "events/dialogue/OponentSpeakSequence.h"
#include "framework/BaseMonoManager.h"
#include "run/scenes/IRunOpponent.h"
#include "skills/IOpponentLines.h"

namespace engine {
class AudioClip;
class GameObject;
class VirtualCamera;
namespace anim {
class Animator;
}
}  // namespace engine

namespace Game::Dialog {

class IDialogBox;

class OpponentAI : public Quillmoor::BaseMonoManager<OpponentAI>,
                   public Game::Cards::Skill::IOpponentLines,
                   public Game::Scene::Battle::IBattleOpponent,
                   public Game::Scene::IRunOpponent {
 public:
  static constexpr float FigureSettleTime = 1.0f;
  static constexpr float SpeechLeadIn = 0.1f;
  static constexpr float SentenceMinimumTime = 0.8f;
  static constexpr float SpeechTail = 0.4f;
  static constexpr int FocusPriority = 1000;
  static constexpr int HidePriority = 105;
  static constexpr const char* DialogHandle = "Dialog";
  static constexpr const char* DialogOverEvent = "DialogOver";
  // Behind the far edge of the table, sunk so that the table hides its legs,
  // and the close-up that looks the figure in the face.
  static inline const glm::vec3 Seat{0.0f, -1.0f, 5.8f};
  static inline const glm::vec3 CloseUpEye{0.0f, 2.3f, 1.4f};
  static inline const glm::vec3 CloseUpAt{0.0f, 1.5f, 5.8f};

  // The opponent in its seat with its close-up camera, at priority 0.
  static OpponentAI* Build();

  engine::Ref<engine::VirtualCamera> _camera;
  engine::Ref<engine::anim::Animator> _animator;
  engine::Ref<engine::GameObject> view;
  std::string audioIndex = "groan";
  std::map<std::string, std::shared_ptr<engine::AudioClip>> specialAudio;
  bool IsSpeaking = false;
  std::map<std::string, int> turnCountMap;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  bool LoadNPC(NPCType type);
  engine::Routine Appear(NPCType type) override;
  engine::Routine Hide() override;
  // The throttled speech of a key: spoken on its first trigger and then on
  // every turnCount-th one; ends when the speech has.
  engine::Routine Speak(std::string dialogId, int turnCount,
                        std::optional<bool> shouldFocusCamera = std::nullopt) override;
  // Starts a random variant of the key at once, unthrottled.
  void ISpeak(const std::string& dialogId);
  // A given variant, unless a speech is running.
  void ISpeak(const OponentSpeakSequence& sequence);
  engine::Routine Speak(OponentSpeakSequence sequence);
  // True when the key stays silent this time; moves its counter.
  bool ShouldBreak(const std::string& dialogId, int turnCount);
  engine::Routine SpeakCoroutine(OponentSpeakSequence sequence);
  engine::Routine SpeakSentence(SpeakSentence sentence);
  void Clear();
  void ClearTurnCountMap() override { turnCountMap.clear(); }
  void ClearTurnMap() { turnCountMap.clear(); }
  void Emotion(EmotionType) {}

  void SetCameraPriority(int priority) override;

  // Speeches started and not yet ended, the running one first.
  std::size_t QueuedSpeechCount() const { return speechQueue_.size(); }

 private:
  struct SpeechTurn;
  engine::Routine AppearRoutine(NPCType type);
  engine::Routine HideRoutine();
  IDialogBox* Box(bool reportMissing);

  std::deque<int> speechQueue_;
  int nextSpeechId_ = 0;
  bool holdsDialogHandle_ = false;
};

}  // namespace Game::Dialog
