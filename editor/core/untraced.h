#pragma once

// Marks a function that only moves bytes, its loops branching on none of them: a fuzz build's
// coverage and comparison tracing would learn nothing there, and would spend most of an input's
// time in it. The address and undefined-behaviour checks stay.
#if defined(__clang__)
#define VLD_UNTRACED __attribute__((no_sanitize("coverage")))
#else
#define VLD_UNTRACED
#endif
