#pragma once

// Marks a function that only moves bytes, its loops branching on none of them, or that only
// keeps the machine's own account of the screen (where each colour lies, what to repaint): a
// fuzz build's coverage and comparison tracing would learn nothing of a decoder there, and would
// spend most of an input's time in it. The address and undefined-behaviour checks stay.
#if defined(__clang__)
#define VLD_UNTRACED __attribute__((no_sanitize("coverage")))
#else
#define VLD_UNTRACED
#endif
