#pragma once

#include <string>

namespace dicehaven {

enum class JpegOutcome {
  Written,
  // Missing, unreadable, or with a channel of transparency that a JPEG cannot keep.
  NotAnOpaquePicture,
  CannotWrite,
};

// Encodes the opaque picture in the file `picture` (a PNG, or any format the engine reads) as the JPEG file `jpeg`,
// at `quality` from 0 to 100.
JpegOutcome WriteAsJpeg(const std::string& picture, const std::string& jpeg, int quality);

}  // namespace dicehaven
