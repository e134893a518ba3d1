// One line of the opponent's speech as a dialogue script wrote it: the text for
// the speech box, the face, and which sound goes with it (the NPC's ordinary
// voice, one of its special sounds by name, or none).
#pragma once
#include <string>
#include <utility>

#include "events/dialogue/EmotionType.h"
#include "framework/Multicast.h"

namespace Game::Dialog {

struct SpeakSentence {
  std::string content;
  EmotionType emotion = EmotionType::normal;
  std::string specialAudioIndex;  // empty: the NPC's ordinary voice
  bool mute = false;
  Quillmoor::Multicast OnSentenceOver;

  SpeakSentence() = default;
  SpeakSentence(std::string text, EmotionType face) : content(std::move(text)), emotion(face) {}
  explicit SpeakSentence(std::string text) : content(std::move(text)) {}
};

}  // namespace Game::Dialog
