/*
 * Starts a carry outside battle by playing the pick-up sound and storing the transform the drop
 * returns to.
 */
#include "cards/drag/CardDragReceiverOverWorld.h"

#include "engine/GameObject.h"
#include "framework/audio/Audio3DManager.h"

namespace Game::Cards {

void CardDragReceiverOverWorld::OnBeginDrag() {
  if (auto* audio = Quillmoor::Audio::Audio3DManager::Instance())
    audio->PlayAtPosition(BeginSound, transform().position(), 1.0f, 1.0f);
  StoreBeginTransform();
}

}  // namespace Game::Cards
