// Turns the battle's dialogue triggers into the opponent's speech: each trigger
// queues a throttled speech of its key in front of everything in the global
// command sequence, with a barrier behind it, so that whatever is appended later
// (the win's routine) waits for the speech. The listeners live while an enabled
// opponent does.
#pragma once
#include <optional>
#include <string>

namespace Game::Dialog {

class OpponentSpeakRegister {
 public:
  static inline bool hasReactedToGraffitiCardThisBattle = false;

  static void Register();
  static void Unregister();
  static void Insert(const std::string& dialogID, int turnCount, std::optional<bool> shouldFocusCamera = std::nullopt);
  static void Append(const std::string& dialogID, int turnCount, std::optional<bool> shouldFocusCamera = std::nullopt);
};

}  // namespace Game::Dialog
