/*
 * Makes the parsed settings the current ones, then builds the engine from them and runs it.
 */
#include "main/launch.h"

int main(int argc, char** argv) {
  using namespace dicehaven;
  return RunProgram(Program::Game, argc, argv, [](const Launch& launch) {
    Settings::Current() = launch.settings;
    Engine(EngineOptionsFor(launch.settings)).Run();
  });
}
