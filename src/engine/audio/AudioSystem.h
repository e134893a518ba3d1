// Turns the playing sources into sound. Over SDL_mixer each playing source holds
// a channel; where no device can be opened (and SDL's "dummy" driver, and
// headless runs) a silent backend keeps the same bookkeeping, so the game's
// sound logic behaves alike everywhere. App calls Update once per frame.
#pragma once
#include <string>

namespace engine {

class AudioSource;

class AudioSystem {
 public:
  // With a device: tries SDL audio and SDL_mixer, falling back to silence (logged).
  static void Init(bool openDevice);
  static void Shutdown();
  static void Update();
  // Whether Update reads where the sources and the listener stand (volume by
  // distance): only a backend that sounds, or a recording, does.
  static bool HearsPlaces();
  // "sdl_mixer" or "silent".
  static const char* BackendName();

  // Called by sources.
  static void OnPlay(AudioSource& source);
  static void OnStop(AudioSource& source);
};

}  // namespace engine
