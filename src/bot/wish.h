#pragma once
#include <string>

namespace bot {

/// The run a player means to choose on the title screen.
struct Wish {
  int level = 2;
  std::string mode = "collect";
  std::string enemy = "zombie";
};

}  // namespace bot
