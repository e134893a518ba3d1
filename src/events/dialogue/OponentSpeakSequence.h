// One variant of a dialogue key: the sentences spoken one after another, and
// whether the opponent's close-up camera takes the view while they are spoken.
#pragma once
#include <utility>
#include <vector>

#include "events/dialogue/SpeakSentence.h"
#include "framework/Multicast.h"

namespace Game::Dialog {

struct OponentSpeakSequence {
  bool ShouldFocusCamera = false;
  std::vector<SpeakSentence> sequenceList;
  Quillmoor::Multicast OnSequenceOver;

  OponentSpeakSequence() = default;
  explicit OponentSpeakSequence(std::vector<SpeakSentence> sentences) : sequenceList(std::move(sentences)) {}
  explicit OponentSpeakSequence(SpeakSentence sentence) { sequenceList.push_back(std::move(sentence)); }
};

}  // namespace Game::Dialog
