// The starter data generator's program: writes the starter game folder, or fills the gaps of an
// existing one (the command line is command.h's).
#include "make-starter-data/command.h"

int main(int argc, char** argv) { return RunMakeStarterData(argc, argv); }
