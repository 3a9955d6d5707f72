// Running another program from a test: its exit code and everything it printed, with some environment changed.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace desktop::testing {

struct Finished {
    int exitCode = -1;  // -1 when it did not exit normally
    std::string output; // standard output and standard error, interleaved
};

// The current environment with `changes` applied: a value sets the variable, nullopt removes it.
inline std::vector<std::string> environmentWith(const std::map<std::string, std::optional<std::string>>& changes) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (!changes.count(text.substr(0, text.find('=')))) result.push_back(text);
    }
    for (const auto& [name, value] : changes)
        if (value) result.push_back(name + "=" + *value);
    return result;
}

// Starts `argv` with its output going to `outputFd` (or inherited when -1). The child's pid, or -1.
inline pid_t spawnProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env, int outputFd) {
    std::vector<char*> args, envp;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    args.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (outputFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, outputFd, 1);
        posix_spawn_file_actions_adddup2(&actions, outputFd, 2);
    }
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

inline int exitCodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

// Runs `argv` to its end and collects what it printed.
inline Finished runProcess(const std::vector<std::string>& argv,
                           const std::map<std::string, std::optional<std::string>>& changes = {}) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {};
    const pid_t pid = spawnProcess(argv, environmentWith(changes), pipeFds[1]);
    ::close(pipeFds[1]);
    Finished finished;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) finished.output.append(buffer, size_t(n));
    ::close(pipeFds[0]);
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid) finished.exitCode = exitCodeOf(status);
    return finished;
}

inline bool onPath(const std::string& program) {
    return runProcess({"sh", "-c", "command -v " + program}).exitCode == 0;
}

} // namespace desktop::testing
