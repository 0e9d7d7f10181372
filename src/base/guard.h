#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// One failing system, listener or routine must not take the frame with it. Its fault is logged and kept, and tests
// fail on any.
namespace dicehaven {

void ReportFault(std::string_view where, std::string_view what);
// "where: what" of the faults of this run, oldest first.
std::vector<std::string>& Faults();

// A class's name without its namespaces, to say where a fault was.
std::string TypeName(const std::type_info& type);

// A file that ships with the game is broken. No frame is whole without it, so it is no fault to go on from: it ends the
// run, and its message says where the file must be mended.
struct BrokenDataFile : std::runtime_error {
  using std::runtime_error::runtime_error;
};

template <class Action>
void Guarded(std::string_view where, Action&& action) {
  try {
    action();
  } catch (const BrokenDataFile&) {
    throw;
  } catch (const std::exception& failure) {
    ReportFault(where, failure.what());
  }
}

}  // namespace dicehaven
