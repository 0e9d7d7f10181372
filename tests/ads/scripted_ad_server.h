#pragma once

#include <QBuffer>
#include <QImage>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/net/scripted_peer.h"

namespace dicehaven {

// A picture file of that size and colour.
inline std::string Png(int width = 8, int height = 6, QColor colour = Qt::darkCyan) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

// An ad as a load answer carries it, with the id "ad-FORMAT".
inline nlohmann::json AnAd(const std::string& format, double seconds = 12,
                           const nlohmann::json& frames = {"/ads/creatives/a.png", "/ads/creatives/b.png"}) {
  return {{"id", "ad-" + format},
          {"format", format},
          {"seconds", seconds},
          {"frames", frames},
          {"line", {{"en", "Play at the tea house"}, {"fa", "در چایخانه بازی کن"}}},
          {"value", {{"micros", 1500000}, {"currency", "USD"}, {"precision", "estimated"}}},
          {"expires_in", 3600}};
}

inline ScriptedHttpPeer::Answer Refusal(int status, int code, const std::string& message) {
  return {status, nlohmann::json{{"code", code}, {"message", message}}.dump()};
}

// Stands for the ad server: answers by method and target, such as "POST /ads/admob/load"; anything else is a 404. It
// serves the pictures "/ads/creatives/a.png" and "b.png" from the start.
class ScriptedAdServer {
 public:
  ScriptedAdServer()
      : peer_([this](const ScriptedHttpPeer::Request& request) {
          std::lock_guard lock(mutex_);
          const auto found = routes_.find(request.method + " " + request.target);
          return found == routes_.end() ? Refusal(404, 5, "Not found") : found->second;
        }) {
    Route("GET /ads/creatives/a.png", {200, Png()});
    Route("GET /ads/creatives/b.png", {200, Png(8, 6, Qt::darkYellow)});
  }

  // What the game's `ads.server` names.
  std::string address() const { return peer_.url() + "/ads"; }

  void Route(const std::string& route, ScriptedHttpPeer::Answer answer) {
    std::lock_guard lock(mutex_);
    routes_[route] = std::move(answer);
  }
  void Fill(const std::string& route, const nlohmann::json& answer) { Route(route, {200, answer.dump()}); }

  // The bodies posted to the target so far.
  std::vector<nlohmann::json> Bodies(const std::string& target) const {
    std::vector<nlohmann::json> bodies;
    for (const auto& request : peer_.requests()) {
      if (request.target == target) bodies.push_back(nlohmann::json::parse(request.body));
    }
    return bodies;
  }

 private:
  std::mutex mutex_;
  std::map<std::string, ScriptedHttpPeer::Answer> routes_;
  ScriptedHttpPeer peer_;
};

}  // namespace dicehaven
