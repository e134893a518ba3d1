/*
 * Hands speech requests to the OpponentAI instance found when the body runs, one as an awaited
 * routine and one as a plain call.
 */
#include "events/dialogue/DialogHelper.h"

#include "engine/Log.h"
#include "events/dialogue/OpponentAI.h"

namespace Game::Dialog {

// The id is taken by value so that the coroutine's frame owns it while suspended.
engine::Routine DialogHelper::Speak(std::string dialogId, int turnCount, std::optional<bool> shouldFocusCamera) {
  OpponentAI* opponent = OpponentAI::Instance();
  if (!opponent) {
    engine::Log::Error("[DialogHelper] OpponentAI is not initialized");
    co_return;
  }
  co_await opponent->Speak(std::move(dialogId), turnCount, shouldFocusCamera);
}

void DialogHelper::Ipeak(const std::string& dialogId) {
  if (OpponentAI* opponent = OpponentAI::Instance())
    opponent->ISpeak(dialogId);
  else
    engine::Log::Error("[DialogHelper] OpponentAI is not initialized");
}

}  // namespace Game::Dialog
