#include "support/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "support/TempFolder.h"

extern char** environ;

namespace edumetra::fixtures {

namespace {

std::string nameOf(const std::string& assignment) {
    return assignment.substr(0, assignment.find('='));
}

// The current environment without the variables named in `unset`, with those of `set`.
std::vector<std::string> environmentFor(const ProcessOptions& options) {
    std::vector<std::string> kept;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = nameOf(text);
        const bool replaced = std::any_of(options.set.begin(), options.set.end(),
                                          [&](const std::string& s) { return nameOf(s) == name; });
        if (!replaced &&
            std::find(options.unset.begin(), options.unset.end(), name) == options.unset.end())
            kept.push_back(text);
    }
    kept.insert(kept.end(), options.set.begin(), options.set.end());
    return kept;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (auto& text : texts) out.push_back(text.data());
    out.push_back(nullptr);
    return out;
}

// Output goes to files, so a child writing much to both streams never blocks on a pipe.
pid_t spawn(std::vector<std::string> argv, const ProcessOptions& options,
            const std::filesystem::path& out, const std::filesystem::path& err) {
    const std::filesystem::path& output = options.output.empty() ? out : options.output;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    if (options.mergeError)
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    else
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
    auto argvp = pointers(argv);
    auto env = environmentFor(options);
    auto envp = pointers(env);
    // The child inherits the mask it starts with; posix_spawn has no attribute for it, so the
    // test's own mask is swapped around the start (the tests start children from one thread).
    const mode_t previousMask = options.umask ? ::umask(*options.umask) : 0;
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argvp[0], &actions, nullptr, argvp.data(), envp.data());
    if (options.umask) ::umask(previousMask);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) throw std::runtime_error("cannot run " + argv[0] + ": " + std::strerror(failed));
    return pid;
}

int waitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) throw std::runtime_error("waitpid failed");
    return status;
}

}  // namespace

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const ProcessOptions& options) {
    const TempFolder folder("edumetra-process-");
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    ProcessResult result;
    const int status =
        waitFor(spawn(std::move(argv), options, folder.path() / "out", folder.path() / "err"));
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    result.out = readFile(folder.path() / "out");
    result.err = readFile(folder.path() / "err");
    return result;
}

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const ProcessOptions& options) {
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    pid_ = spawn(std::move(argv), options, folder_.path() / "out", folder_.path() / "err");
}

ChildProcess::~ChildProcess() {
    if (!reaped_) {
        ::kill(pid_, SIGKILL);
        waitFor(pid_);
    }
}

bool ChildProcess::ended() {
    if (reaped_) return true;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
    rawStatus_ = status;
    reaped_ = true;
    return true;
}

bool ChildProcess::waitForFile(const std::filesystem::path& file, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    std::error_code error;
    while (!std::filesystem::exists(file, error)) {
        if (ended() || std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

void ChildProcess::sendSignal(int number) {
    if (!reaped_) ::kill(pid_, number);
}

ProcessResult ChildProcess::wait(std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!ended() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!reaped_) {
        ::kill(pid_, SIGKILL);
        rawStatus_ = waitFor(pid_);
        reaped_ = true;
    }
    ProcessResult result;
    result.status = WIFEXITED(rawStatus_) ? WEXITSTATUS(rawStatus_) : -1;
    result.signal = WIFSIGNALED(rawStatus_) ? WTERMSIG(rawStatus_) : 0;
    result.out = readFile(folder_.path() / "out");
    result.err = readFile(folder_.path() / "err");
    return result;
}

std::string pdfToText(const std::filesystem::path& pdf) {
    const auto result = runProcess("pdftotext", {"-layout", pdf.string(), "-"});
    return result.status == 0 ? result.out : std::string();
}

std::string pdfToText(const std::filesystem::path& pdf, int firstPage, int lastPage) {
    const auto result = runProcess("pdftotext", {"-layout", "-f", std::to_string(firstPage), "-l",
                                                 std::to_string(lastPage), pdf.string(), "-"});
    return result.status == 0 ? result.out : std::string();
}

std::string pdfInfo(const std::filesystem::path& pdf) {
    const auto result = runProcess("pdfinfo", {pdf.string()});
    return result.status == 0 ? result.out : std::string();
}

}  // namespace edumetra::fixtures
