#pragma once
// Reduction of 32-bit RGBA pixels to one-byte indices into a palette of at
// most 256 entries, as GIF files need.
#include "nuvgifstate.h"

#include <cstdint>

// Reduces count RGBA pixels (changed in place when st.bcolor blends) to
// indices in the first count bytes of idx, which must hold 2 bytes per pixel
// (the quantiser keeps a 16-bit cell number per pixel there first). Reads
// st.tlevel, st.bcolor, st.back_*, st.keep_original; sets st.pal,
// st.palsize and st.trns_idx. Entry 0 is the transparent entry whenever a
// pixel is below st.tlevel. Returns 0, or 1 when memory runs out or the
// arguments are unusable.
NUVUI_EXPORT int ConvertTo8bit(NuvGifState& st, int type, int64_t count, unsigned char* idx, unsigned char* pixels);
// The same on the process-wide default state (g_gifState).
NUVUI_EXPORT int ConvertTo8bit(int type, int64_t count, unsigned char* idx, unsigned char* pixels);
