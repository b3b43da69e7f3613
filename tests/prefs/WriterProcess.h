#pragma once
// Starts tests/prefs/helper/CrashWriter on a data directory: a second process that keeps writing
// the store until it is killed.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <unistd.h>

#include <string>

extern char** environ;

namespace prefs_test {

// `ready` receives the writer's byte once its first round is on disk.
inline pid_t startWriter(const std::string& dataDir, int& ready) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::string program = PREFS_CRASH_WRITER;
    std::string dir = dataDir;
    char* argv[] = {program.data(), dir.data(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    ready = fds[0];
    return pid;
}

inline bool waitForByte(int fd) {
    pollfd p{fd, POLLIN, 0};
    char byte = 0;
    return ::poll(&p, 1, 10000) == 1 && ::read(fd, &byte, 1) == 1 && byte == 'r';
}

}  // namespace prefs_test
