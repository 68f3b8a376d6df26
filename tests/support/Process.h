#pragma once
// Runs a program of the machine or edumetra-cli as a child process and keeps what it
// printed, for the tests that check a command line from the outside.

#include <filesystem>
#include <string>
#include <vector>

namespace edumetra::fixtures {

struct ProcessResult {
    int status = -1;        // exit status; -1 when the program did not exit normally
    std::string out;        // standard output
    std::string err;        // standard error
};

struct ProcessOptions {
    // Variables removed from the child's environment (e.g. QT_QPA_PLATFORM, DISPLAY).
    std::vector<std::string> unset = {};
};

// Runs `program` (looked up in PATH) with `arguments`, each passed as one argument,
// never through a shell; waits for it to end.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const ProcessOptions& options = {});

#ifdef EDUMETRA_CLI
// edumetra-cli with `arguments`; a test target that runs it defines EDUMETRA_CLI as its path.
inline ProcessResult runCli(const std::vector<std::string>& arguments, const ProcessOptions& options = {}) {
    return runProcess(EDUMETRA_CLI, arguments, options);
}
#endif

// The text of a PDF file as "pdftotext -layout" lays it out; empty when that fails.
std::string pdfToText(const std::filesystem::path& pdf);

}  // namespace edumetra::fixtures
