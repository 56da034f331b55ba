#pragma once
// The rasterizer's floor for the render bench's grid: 1,000 flat quads
// where the grid's objects lie, one draw each, into a 1920 x 1080 frame
// buffer with 4x multisampling, resolved and read back; plain GL in a GLX
// context of its own on the same X server and GL, so nothing of OGRE's
// state is touched. A frame of the grid cannot cost less than this.

namespace nuvbench {

const int FloorQuads = 1000;

// The median ms per frame of runs runs of frames frames, after warmup
// frames; false when GL gave no context or frame buffer. covered: the
// share of the frame the quads cover, to set beside the grid's.
bool floorMs(int runs, int frames, int warmup, double& ms, double& covered);

} // namespace nuvbench
