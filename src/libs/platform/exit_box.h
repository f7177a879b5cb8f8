// SDL 1.2 has no message box, so the exit box is written to the terminal that started the program.

#pragma once

namespace ovn {

/// Sends standard error into a new file, and keeps the original for the exit box. On failure it
/// changes nothing and sets errno.
bool RedirectStandardError(const char* path);

void log_displayBox(const char* title, bool isError, const char* text);

} // namespace ovn
