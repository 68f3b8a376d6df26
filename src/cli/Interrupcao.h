#pragma once
// Ctrl-C (SIGINT) and SIGTERM end a command-line run within moments, whatever it is doing:
// inside a long query of the database engine too, whose client library would otherwise
// take the signal for itself and let the run go on. Output files are only ever replaced
// whole (written beside the target, then renamed), so a file that existed stays as it was.

namespace edumetra::cli {

// Blocks both signals in this thread and in every thread started after it, and starts the
// thread that waits for them, reports "Interrompido." and ends the process with status
// 128 + signal. Call it before anything starts a thread (the database client does); later
// calls do nothing.
void instalaInterrupcao();

}  // namespace edumetra::cli
