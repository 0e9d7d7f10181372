// jpeg-maker PNG JPEG: encodes an opaque drawing as a JPEG, which decodes in a quarter of the time of the PNG.

#include <QCoreApplication>
#include <QImage>
#include <cstdlib>
#include <iostream>

namespace {

// Indistinguishable from the drawing at the size it is shown.
constexpr int kQuality = 95;

}  // namespace

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  if (argc != 3) {
    std::cerr << "usage: jpeg-maker PNG JPEG\n";
    return EXIT_FAILURE;
  }
  const QImage drawing(argv[1]);
  if (drawing.isNull() || drawing.hasAlphaChannel()) {
    std::cerr << "jpeg-maker: " << argv[1] << " is not an opaque picture\n";
    return EXIT_FAILURE;
  }
  if (!drawing.save(argv[2], "jpg", kQuality)) {
    std::cerr << "jpeg-maker: cannot write " << argv[2] << '\n';
    return EXIT_FAILURE;
  }
}
