// The brush shader "Unlit/BrushEffect" of the drawing board, in two passes:
// pass 0 stamps a round brush onto the source and writes the result, pass 1
// clears the target to blank paper (opaque white). Its parameters, set by the
// board for each stamp: "_BrushPos" (x, y: the stamp in board coordinates 0..1;
// z, w: the previous stroke point), "_BrushColor", "_BrushSize" (the brush's
// radius in board heights) and "_ScaleX" (width / height, so the brush stays
// round on a board that is not square). Vectors travel as colours.
#pragma once

namespace SketchBoard {

inline constexpr const char* BrushShaderName = "Unlit/BrushEffect";

// Registers both passes and their software counterparts (the null backend's).
void RegisterBrushEffect();

}  // namespace SketchBoard
