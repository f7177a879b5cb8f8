/*
 * Keeps a duplicate of the old standard error in `terminal` before a file takes its place, so that
 * box text still reaches the stream the program started with.
 */
#include "libs/platform/exit_box.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace ovn {
namespace {

int terminal = STDERR_FILENO;

} // namespace

bool RedirectStandardError(const char* path)
{
    const int file = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (file < 0)
        return false;
    terminal = dup(STDERR_FILENO);
    dup2(file, STDERR_FILENO);
    close(file);
    return true;
}

void log_displayBox(const char* title, bool isError, const char* text)
{
    dprintf(terminal, "\n=== %s (%s) ===\n%s", title, isError ? "warning" : "information", text);
}

} // namespace ovn
