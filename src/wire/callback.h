#pragma once

#include <functional>
#include <map>
#include <string>

namespace dicehaven {

// One of the two answers of a backend call. A caller that does not care passes `{}`, and calling that does nothing.
template <class... Values>
class OnResult {
 public:
  OnResult() = default;
  template <class Function>
  requires std::is_invocable_v<Function&, const Values&...> OnResult(Function function)
      : function_(std::move(function)) {}

  void operator()(const Values&... values) const {
    if (function_) function_(values...);
  }

 private:
  std::function<void(const Values&...)> function_;
};

// Told why a call failed.
using OnFailure = OnResult<std::string>;

// Title data, user data and statistics all travel as named texts.
using TextMap = std::map<std::string, std::string>;

}  // namespace dicehaven
