#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vld {

// The chunk list of a PNG file checked before a decoder sees it, so that what the file
// declares cannot make the decoder allocate or inflate more than the file can hold:
// - every chunk must fit in the bytes that are left (a declared length of 2 GiB in a file of
//   1 KB is refused here, not allocated);
// - the compressed image data may not go on far beyond what the rows of the header need;
// - inflated, it must end with those rows: it is measured through a small block, so that data
//   going on past them (which a decoder inflates to its end) is refused at the cost of the
//   picture alone.
// Why the file is refused, in a user's words; nothing when its chunks are sound. The header
// (IHDR) and the pixels themselves are the decoder's to check.
std::optional<std::string> pngChunkFault(std::span<const uint8_t> file);

}  // namespace vld
