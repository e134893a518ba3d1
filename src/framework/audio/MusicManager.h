// The background music player: fades between clips and remembers where each
// clip stopped so that it can resume there. A scene singleton.
#pragma once
#include <map>
#include <string>

#include "framework/BaseMonoManager.h"

namespace Quillmoor::Audio {

class MusicManager : public Quillmoor::BaseMonoManager<MusicManager> {
 public:
  // Starts the fade-out of the playing music, remembering the clip's time.
  void StopMusic();
  // Forgets every remembered resume time.
  void ClearClipTimeStamp() { clipTimeStamps_.clear(); }
  const std::map<std::string, float>& ClipTimeStamps() const { return clipTimeStamps_; }

 private:
  std::map<std::string, float> clipTimeStamps_;
};

}  // namespace Quillmoor::Audio
