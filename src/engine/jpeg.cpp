/*
 * Decodes the picture whole before it writes, so a missing or transparent one is turned away with
 * the target file left untouched.
 */
#include "engine/jpeg.h"

#include <QImage>
#include <QString>

namespace dicehaven {

JpegOutcome WriteAsJpeg(const std::string& picture, const std::string& jpeg, int quality) {
  const QImage image(QString::fromStdString(picture));
  if (image.isNull() || image.hasAlphaChannel()) return JpegOutcome::NotAnOpaquePicture;
  return image.save(QString::fromStdString(jpeg), "jpg", quality) ? JpegOutcome::Written : JpegOutcome::CannotWrite;
}

}  // namespace dicehaven
