#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "support/TempFolder.h"

extern char** environ;

namespace edumetra::fixtures {

namespace {

// The current environment without the variables named in `unset`.
std::vector<std::string> environmentWithout(const std::vector<std::string>& unset) {
    std::vector<std::string> kept;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        if (std::find(unset.begin(), unset.end(), name) == unset.end()) kept.push_back(text);
    }
    return kept;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (auto& text : texts) out.push_back(text.data());
    out.push_back(nullptr);
    return out;
}

// Output goes to files, so a child writing much to both streams never blocks on a pipe.
int spawnAndWait(std::vector<std::string> argv, std::vector<std::string> env,
                 const std::filesystem::path& out, const std::filesystem::path& err) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    auto argvp = pointers(argv);
    auto envp = pointers(env);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argvp[0], &actions, nullptr, argvp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) throw std::runtime_error("cannot run " + argv[0] + ": " + std::strerror(failed));
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) throw std::runtime_error("waitpid failed for " + argv[0]);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const ProcessOptions& options) {
    const TempFolder folder("edumetra-process-");
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    ProcessResult result;
    result.status = spawnAndWait(std::move(argv), environmentWithout(options.unset),
                                 folder.path() / "out", folder.path() / "err");
    result.out = readFile(folder.path() / "out");
    result.err = readFile(folder.path() / "err");
    return result;
}

std::string pdfToText(const std::filesystem::path& pdf) {
    const auto result = runProcess("pdftotext", {"-layout", pdf.string(), "-"});
    return result.status == 0 ? result.out : std::string();
}

}  // namespace edumetra::fixtures
