#pragma once

#include <functional>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace qv::bench {

// Runs `child` in a fresh process forked here, before anything of Qt exists in this one. The
// child writes its report to the file descriptor it is given and ends with _Exit(0). Gives back
// what it wrote, or nothing when it failed or wrote nothing.
inline std::optional<std::string> runForked(const std::function<void(int)>& child) {
    int fds[2];
    if (pipe(fds) != 0)
        return std::nullopt;
    const pid_t pid = fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        close(fds[0]);
        child(fds[1]);
        _exit(1); // a child that returns has failed
    }
    close(fds[1]);
    std::string text;
    char buf[512];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty())
        return std::nullopt;
    return text;
}

} // namespace qv::bench
