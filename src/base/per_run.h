#pragma once

// State that lives for one run of the game. Tests start the game several times in one process, so nothing mutable is
// a plain static: it is a member of a service, or it is kept here.
namespace dicehaven {

void AtEndOfRun(void (*action)());
// Destroys everything the run has made, newest first.
void EndRun();

// The run's one T, made on first use.
template <class T>
T& PerRun() {
  static T* value = nullptr;
  if (!value) {
    value = new T();
    AtEndOfRun([] {
      delete value;
      value = nullptr;
    });
  }
  return *value;
}

}  // namespace dicehaven
