#pragma once

#include <string>

#include "ecs/ecs.h"

// Where the room server is. The backend's title data says so under several keys of different ages; the features below
// write them into DizozezaMirror::AppSettings, the newest key last.
namespace dicehaven {

// The address for the next connect: a developer's switch, else the backend's word, else the backend's own host.
std::string RoomServerAddress();

class PhotonSelfHostedServerMiniFeature final : public Feature {
 public:
  explicit PhotonSelfHostedServerMiniFeature(Contexts& contexts);
};

class TransferToMirrorFeature final : public Feature {
 public:
  explicit TransferToMirrorFeature(Contexts& contexts);
};

}  // namespace dicehaven
