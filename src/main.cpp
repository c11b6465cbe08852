/*
 * Reads the command line, opens the window, seeds the random numbers and runs the game. A standard
 * exception from any of these steps is printed and becomes exit code 1.
 */
#include <CLI/CLI.hpp>

#include <iostream>
#include <random>

#include "engine/core/random.h"
#include "engine/platform/app.h"
#include "engine/platform/device.h"
#include "engine/platform/window.h"
#include "frame/core.h"
#include "frame/game.h"

int main(int argc, char** argv) try {
  using namespace tilenook;

  CLI::App app("Tilenook: match tiles, decorate rooms.");
  app.add_option_function<std::string>("--home", Device::SetHomeFolder,
                                       "Folder for the save and preferences");
  app.add_option_function<std::string>("--data", Device::SetDataFolder, "The data folder");
  // --data takes effect here, so this must come before RequireDataFolder. The macro returns from
  // main itself on --help or a bad argument.
  CLI11_PARSE(app, argc, argv);

  App::RequireDataFolder();
  Window::Open("Tilenook");
  Random::SeedAll(std::random_device()());
#ifndef NDEBUG
  Core::isDebugBuild = true;
#endif
  RegisterGame();
  StartGame();
  App::Run();
  return 0;
} catch (const std::exception& error) {
  std::cerr << "tilenook: " << error.what() << '\n';
  return 1;
}
