#pragma once

#include <functional>
#include <string_view>

// Panels open and close on named events; each `Panel` of the scene lists its own.
namespace dicehaven::Navigation {

// An event that no panel listens for changes nothing.
void Send(std::string_view event);
// What Esc does: the panel opened last decides.
void Back();

// Listeners stay for the run.
void OnBack(std::function<void()> listener);
// A tap on any button that is not `silent`.
void OnButtonTap(std::function<void()> listener);

}  // namespace dicehaven::Navigation
