// trickpath-storesim: the store simulator on 127.0.0.1 for a person trying the
// TapTap and HYKB channels. Reads the game's settings file for the client id and the
// HYKB service key, so that the game's signed requests pass.
//   trickpath-storesim [--port N] [--settings FILE]
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "sdk/sim/StoreSimulator.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int) { stopRequested = 1; }

}  // namespace

int main(int argc, char** argv) {
  int port = 8787;
  std::string settingsFile;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--port" && i + 1 < argc) {
      port = std::atoi(argv[++i]);
    } else if (arg == "--settings" && i + 1 < argc) {
      settingsFile = argv[++i];
    } else {
      std::cerr << "usage: trickpath-storesim [--port N] [--settings FILE]\n";
      return 2;
    }
  }
  StoreSimConfig config;
  if (!settingsFile.empty()) {
    std::ifstream in(settingsFile);
    const nlohmann::json file = nlohmann::json::parse(in, nullptr, false, true);
    if (file.is_discarded()) {
      std::cerr << "trickpath-storesim: " << settingsFile << " is not JSON\n";
      return 2;
    }
    config.ApplyGameSettings(file);
  }
  StoreSimulator simulator(config);
  if (simulator.Start(port) < 0) {
    std::cerr << "trickpath-storesim: cannot listen on 127.0.0.1:" << port << "\n";
    return 1;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::cout << "trickpath-storesim: listening on " << simulator.Host() << std::endl;
  while (!stopRequested) pause();
  simulator.Stop();
  return 0;
}
