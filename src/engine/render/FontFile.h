// Fonts opened on the font file's bytes in memory. SDL_ttf opened on a file
// seeks and reads that file for every glyph it loads, so a text that shows
// characters not met before (a speech line, a card's name) spent tens of
// microseconds a character in system calls within one frame; from memory a
// glyph loads in a few. The bytes of a file are read the first time it is
// asked for and kept for the process: fonts opened on them may live as long.
#pragma once
#include <string>

struct _TTF_Font;

namespace engine::FontFile {

// Reads the file's bytes now (a scene's start-up, so that the first text of a
// frame does not); false when it cannot be read (SDL's error says why).
bool Load(const std::string& path);
// The font of that file at that pixel size, opened on its bytes in memory;
// null when the file cannot be read or is no font (SDL_ttf's error says why).
// SDL_ttf must be started. Closed with TTF_CloseFont.
_TTF_Font* Open(const std::string& path, int pixelSize);

}  // namespace engine::FontFile
