#include "cli/Cli.h"

int main(int argc, char** argv) { return edumetra::cli::executaCli(argc, argv); }
