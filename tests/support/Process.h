#pragma once
// Runs a program of the machine or edumetra-cli as a child process and keeps what it
// printed, for the tests that check a command line from the outside.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace edumetra::fixtures {

struct ProcessResult {
    int status = -1;  // exit status; -1 when the program did not exit normally
    int signal = 0;   // the signal that ended it, when one did
    std::string out;  // standard output
    std::string err;  // standard error
};

struct ProcessOptions {
    // Variables removed from the child's environment (e.g. QT_QPA_PLATFORM, DISPLAY).
    std::vector<std::string> unset = {};
    // Variables added to (or replaced in) the child's environment, as "NAME=value".
    std::vector<std::string> set = {};
    // Standard error joined to standard output, in the order written (as "2>&1"); `err` stays empty.
    bool mergeError = false;
    // Standard output written to this file instead of kept (e.g. "/dev/full"); `out` stays empty.
    std::filesystem::path output = {};
    // The child's file-creation mask (e.g. 077), when the test sets one.
    std::optional<mode_t> umask = {};
};

// The variables that give a child a display; unset them (ProcessOptions::unset) to run it as on
// a server without one.
inline const std::vector<std::string> displayVariables{"QT_QPA_PLATFORM", "DISPLAY",
                                                       "WAYLAND_DISPLAY"};

// Runs `program` (looked up in PATH) with `arguments`, each passed as one argument,
// never through a shell; waits for it to end.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const ProcessOptions& options = {});

// A program started in the background, for a test that acts on it while it runs (a signal or
// a kill at a test point the program reaches). Killed and reaped when the object goes.
class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 const ProcessOptions& options = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Waits until `file` exists (true) or the program has ended without making it (false).
    // `limit` only bounds a program that hangs; it is no measure of speed.
    bool waitForFile(const std::filesystem::path& file,
                     std::chrono::seconds limit = std::chrono::seconds(300));
    void sendSignal(int number);
    // Waits for the end (a program still running after `limit` is killed) and what it printed.
    ProcessResult wait(std::chrono::seconds limit = std::chrono::seconds(300));

private:
    bool ended();

    TempFolder folder_{"edumetra-child-"};
    pid_t pid_ = -1;
    int rawStatus_ = 0;
    bool reaped_ = false;
};

#ifdef EDUMETRA_CLI
// edumetra-cli with `arguments`; a test target that runs it defines EDUMETRA_CLI as its path.
inline ProcessResult runCli(const std::vector<std::string>& arguments,
                            const ProcessOptions& options = {}) {
    return runProcess(EDUMETRA_CLI, arguments, options);
}
#endif

// The text of a PDF file as "pdftotext -layout" lays it out; empty when that fails.
std::string pdfToText(const std::filesystem::path& pdf);
// The same for pages `firstPage` to `lastPage` (counted from 1) only.
std::string pdfToText(const std::filesystem::path& pdf, int firstPage, int lastPage);
// What "pdfinfo" prints about a PDF file (title, "Pages:", ...); empty when that fails.
std::string pdfInfo(const std::filesystem::path& pdf);

}  // namespace edumetra::fixtures
