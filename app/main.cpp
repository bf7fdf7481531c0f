/*
 * Passes the arguments after the program name to RunStagefront, whose result becomes the exit
 * code.
 */
#include <string>
#include <vector>

#include "GameApp.h"

int main(int argc, char** argv) { return RunStagefront(std::vector<std::string>(argv + 1, argv + argc)); }
