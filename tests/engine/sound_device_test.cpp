#include <gmock/gmock.h>

#include <QLibrary>

#include "base/files.h"
#include "engine/internal/sound_device.h"

namespace dicehaven {
namespace sound_device_test {

// The engine opens the sound device through a module that it finds beside the programs.
TEST(SoundDevice, ItsModuleLiesBesideTheProgramsWithBothOfItsCalls) {
  QLibrary module(QString::fromStdString(DataPath(std::string("../") + kSoundModule)));
  EXPECT_NE(module.resolve("DicehavenHasSoundDevice"), nullptr) << module.errorString().toStdString();
  EXPECT_NE(module.resolve("DicehavenPlaySound"), nullptr) << module.errorString().toStdString();
}

}  // namespace sound_device_test
}  // namespace dicehaven
