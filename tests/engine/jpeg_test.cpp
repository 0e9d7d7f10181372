#include "engine/jpeg.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace dicehaven {
namespace {

// The build's tools call it with no application of Qt's running, so the JPEG encoder must be found without one.
TEST(Jpeg, OnlyAnOpaquePictureIsWrittenAndItKeepsItsLook) {
  std::string made = testing::TempDir() + "jpeg-XXXXXX";
  ASSERT_TRUE(mkdtemp(made.data()));
  const std::filesystem::path folder = made;
  const auto file = [&](const char* name) { return (folder / name).string(); };

  QImage opaque(64, 36, QImage::Format_RGB32);
  opaque.fill(QColor(0x1B, 0x2A, 0x38));
  QImage clear(64, 36, QImage::Format_ARGB32);
  clear.fill(Qt::transparent);
  ASSERT_TRUE(opaque.save(QString::fromStdString(file("opaque.png"))));
  ASSERT_TRUE(clear.save(QString::fromStdString(file("clear.png"))));

  const struct {
    const char* picture;
    std::string jpeg;
    JpegOutcome outcome;
  } cases[] = {
      {"opaque.png", file("opaque.jpg"), JpegOutcome::Written},
      {"clear.png", file("clear.jpg"), JpegOutcome::NotAnOpaquePicture},
      {"missing.png", file("missing.jpg"), JpegOutcome::NotAnOpaquePicture},
      {"opaque.png", file("no folder/opaque.jpg"), JpegOutcome::CannotWrite},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WriteAsJpeg(file(c.picture), c.jpeg, 95), c.outcome) << c.picture << " to " << c.jpeg;
    EXPECT_EQ(std::filesystem::exists(c.jpeg), c.outcome == JpegOutcome::Written) << c.jpeg;
  }

  const QImage written(QString::fromStdString(file("opaque.jpg")), "jpg");
  ASSERT_EQ(written.size(), opaque.size());
  const QColor middle = written.pixelColor(32, 18);
  EXPECT_NEAR(middle.red(), 0x1B, 3);
  EXPECT_NEAR(middle.green(), 0x2A, 3);
  EXPECT_NEAR(middle.blue(), 0x38, 3);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace dicehaven
