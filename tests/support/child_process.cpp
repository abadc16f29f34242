/*
 * Forks a child to run the body and reports whether it exited with status 0.
 */
#include "support/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

bool RunInChildProcess(const std::function<void()>& body) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        body();
        // _exit skips the atexit handlers and unflushed stdio buffers copied from the parent.
        _exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
