#pragma once

#include <functional>
#include <string>

#include "wire/callback.h"

namespace dicehaven {

// Keeps calls that touch the same thing from overlapping: the jobs of a lane run one at a time, in the order they were
// queued. The lanes belong to the run, so both Nakama services share them.
class Turn {
 public:
  // The job starts at once when the lane is free. It holds the lane until it ends its turn, which it must do once.
  static void Take(const std::string& lane, std::function<void(const Turn&)> job);

  void End() const;

  // `callback`, made to end the turn first.
  template <class... Values>
  OnResult<Values...> EndWith(const OnResult<Values...>& callback) const {
    return [*this, callback](const Values&... values) {
      End();
      callback(values...);
    };
  }

 private:
  explicit Turn(std::string lane) : lane_(std::move(lane)) {}

  std::string lane_;
};

}  // namespace dicehaven
