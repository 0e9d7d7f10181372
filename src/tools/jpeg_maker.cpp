// jpeg-maker PNG JPEG: encodes an opaque drawing as a JPEG, which decodes in a quarter of the time of the PNG.

#include <cstdlib>
#include <iostream>

#include "engine/jpeg.h"

namespace {

// Indistinguishable from the drawing at the size it is shown.
constexpr int kQuality = 95;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: jpeg-maker PNG JPEG\n";
    return EXIT_FAILURE;
  }
  switch (dicehaven::WriteAsJpeg(argv[1], argv[2], kQuality)) {
    case dicehaven::JpegOutcome::Written: return EXIT_SUCCESS;
    case dicehaven::JpegOutcome::NotAnOpaquePicture:
      std::cerr << "jpeg-maker: " << argv[1] << " is not an opaque picture\n";
      return EXIT_FAILURE;
    case dicehaven::JpegOutcome::CannotWrite: std::cerr << "jpeg-maker: cannot write " << argv[2] << '\n'; break;
  }
  return EXIT_FAILURE;
}
