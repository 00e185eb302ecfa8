// vont-run: drives VONT without a display from a script (a file, or - for standard input).
#include <fstream>
#include <iostream>

#include "headless/script_runner.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: vont-run SCRIPT   (SCRIPT a file, or - for standard input)\n";
    return 2;
  }
  std::string name = argv[1];
  if (name == "-") return vont::RunScript(std::cin, std::cout, std::cerr);
  std::ifstream in(name);
  if (!in) {
    std::cerr << "cannot read " << name << '\n';
    return 2;
  }
  return vont::RunScript(in, std::cout, std::cerr);
}
