// The entry points through which the game makes the opponent speak a key,
// whoever the opponent is at the time; without one the request is reported.
#pragma once
#include <optional>
#include <string>

#include "engine/Routine.h"

namespace Game::Dialog {

class DialogHelper {
 public:
  // The opponent's throttled speech of the key, to its end.
  static engine::Routine Speak(std::string dialogId, int turnCount, std::optional<bool> shouldFocusCamera = std::nullopt);
  static void Ipeak(const std::string& dialogId);
};

}  // namespace Game::Dialog
