#pragma once

#include <memory>
#include <utility>

namespace dicehaven {

// A member that lets callbacks outlive their owner safely: what `Bind` returns does nothing once the owner is gone.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  std::weak_ptr<const void> Watch() const { return token_; }

  template <class Callback>
  auto Bind(Callback callback) const {
    return [alive = Watch(), callback = std::move(callback)](auto&&... arguments) mutable {
      if (!alive.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
  }

 private:
  std::shared_ptr<const void> token_ = std::make_shared<char>();
};

}  // namespace dicehaven
