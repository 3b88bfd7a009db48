#pragma once
// Heap bytes of the benchmark program, counted by its own malloc (which
// hands every call on to the C library's) while counting is on: the bytes
// allocated less those freed since it was switched on, and the most of that
// since the peak was last reset. Sizes are the usable sizes of the blocks,
// so the figures include the allocator's rounding. Counting is off for the
// timed runs, so that it weighs on no time.
#include <cstdint>

namespace bench {

// Switches counting on from zero, or off.
void ContarMemoria(bool ALigar);
std::int64_t MemoriaEmUso();
std::int64_t PicoDeMemoria();
// The peak becomes the bytes in use now.
void ReiniciarPico();

}  // namespace bench
