#include "framework/audio/MusicManager.h"

namespace Quillmoor::Audio {

// No music plays yet: the sound service arrives with the audio work.
void MusicManager::StopMusic() {}

}  // namespace Quillmoor::Audio
