// CodeReader.h — the camera's frames read by the code reader process (zv-codereader), found with
// the sdk's programs: the code library never runs in the process that shows the camera, so a
// frame that upsets it costs that frame's codes and nothing else.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CodeReaderMessages.h"

namespace sdk::detail {

// The codes the reader finds in a frame of RGBX pixels (`width` × `height`, row by row), of the
// families each pass asks for (bit i for codes::Family i). Nothing when the reader cannot be
// started, takes longer than it may (from its start to the frame's last answer byte), or ends on the frame: a new one reads the next frame.
// After a reader fails to start, frames hold nothing without one being tried for a while (on the
// sdk clock; longer after each failure in a row).
// Safe from any thread (frames are read one at a time).
std::vector<codes::ReadCode> readCodes(const std::uint8_t* rgba, int width, int height, std::uint32_t matrixFamilies,
                                       std::uint32_t linearFamilies);

// The reader program the next frames go to (empty: the sdk's own) and the longest one frame's
// exchange may take, its start included (0: the usual 20 seconds); a running reader is ended.
void useCodeReader(std::string program, double limitSeconds);

}  // namespace sdk::detail
