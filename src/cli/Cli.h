#pragma once
// The command line of edumetra-cli: statements, demo database and benchmark.

namespace edumetra::cli {

// Runs the command line; answers the process exit status. Messages go to stderr in
// Portuguese, one line each; results go to stdout or to the file asked for.
int executaCli(int argc, char** argv);

}  // namespace edumetra::cli
