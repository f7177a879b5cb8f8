/*
 * Reads command lines from a stream and runs them against a repository. uio_debugInteractive()
 * alternates ReadLine() and RunLine(); the latter splits the line into words, finds the first in
 * kCommands, checks the argument count and calls the handler. The handlers share one Shell, in
 * which cd replaces the current directory and exit sets the flag that ends the loop. When a
 * handler returns false, RunLine() prints the text for errno, so nothing may disturb errno on the
 * way back.
 */
#include "libs/vfs/debug_shell.h"

#include "libs/platform/host_file.h"
#include "libs/vfs/dir_list.h"
#include "libs/vfs/paths.h"
#include "libs/vfs/stdio_access.h"
#include "libs/vfs/stream.h"

#include <fcntl.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <iterator>
#include <sstream>

namespace ovn {
namespace {

constexpr std::size_t kLongestLine = 1024;
// In effect no limit: an accepted line has at most 1023 characters, which is at most 512 words, or
// 511 arguments.
constexpr std::size_t kAnyNumber = kLongestLine;
constexpr std::string_view kGreeting = "Hello from Orvanta.\n";

struct Shell {
    uio_DirHandle dir;
    std::FILE* out = nullptr;
    std::FILE* err = nullptr;
    bool done = false;
};

using Arguments = std::span<const std::string>;

bool Cat(Shell& shell, Arguments paths)
{
    // The whole file is read before anything is printed, so a failed read shows only the error.
    const auto contents = uio_readFile(shell.dir, paths[0]);
    if (!contents)
        return false;
    for (const std::uint8_t byte : *contents)
        std::fputc(byte, shell.out);
    return std::fprintf(shell.out, "[%zu bytes]\n", contents->size()) > 0;
}

// Prints its own message and still returns true, since false would make RunLine() print a second
// one. After a failure the current directory is unchanged.
bool ChangeDirectory(Shell& shell, Arguments paths)
{
    if (const auto dir = uio_openDirRelative(shell.dir, paths[0]))
        shell.dir = *dir;
    else
        std::fprintf(shell.err, "Could not access new dir: %s\n", std::strerror(errno));
    return true;
}

// Starts nothing: it prints the command as it would look with host paths in place of the
// arguments, then says that it cannot run.
bool Execute(Shell& shell, Arguments words)
{
    const auto tempDir = uio_openDirRelative(shell.dir, "/tmp").value_or(uio_DirHandle());
    std::fprintf(shell.err, "Executing: %s", words[0].c_str());
    for (const std::string& word : words.subspan(1)) {
        // Lives for one turn of the loop, so access to one file ends before the next begins. An
        // argument that yields no host path is printed as typed.
        const uio_StdioAccess file(shell.dir, word, tempDir);
        std::fprintf(shell.err, " %s", file.hostPath().value_or(word).c_str());
    }
    return std::fputs("\nCannot execute: not supported on this platform.\n", shell.err) != EOF;
}

bool Exit(Shell& shell, Arguments /*none*/)
{
    shell.done = true;
    return true;
}

// Writes the greeting, goes back to the start, reads it again and appends a line with its length.
// The chain stops at the first step that fails, and the close counts as a step.
bool BufferedWriteTest(Shell& shell, Arguments paths)
{
    StreamPtr stream = uio_fopen(shell.dir, paths[0], "w+b");
    return stream && uio_fputs(kGreeting, *stream) && uio_fseek(*stream, 0, SEEK_SET) &&
           uio_fgets(kLongestLine, *stream) == kGreeting &&
           uio_fprintf(*stream, "That was %zu bytes.\n", kGreeting.size()) &&
           uio_fclose(std::move(stream));
}

bool ListOne(Shell& shell, std::string_view path)
{
    const std::string_view name = LastPathComponent(path);
    const std::string_view parent = path.substr(0, path.size() - name.size());
    const auto names = name.empty() || name == "*"
                           ? uio_getDirList(shell.dir, parent)
                           : uio_getDirList(shell.dir, parent, name, match_MatchType::Literal);
    for (const std::string& found : names.value_or(uio_DirList()))
        std::fprintf(shell.out, "%s\n", found.c_str());
    return names.has_value();
}

bool ListDirectories(Shell& shell, Arguments paths)
{
    if (paths.empty())
        return ListOne(shell, "");
    // Stops at the first path that fails. A name that is merely not found prints nothing and does
    // not count as a failure.
    return std::ranges::all_of(paths,
                               [&](const std::string& path) { return ListOne(shell, path); });
}

bool Memory(Shell& shell, Arguments /*none*/)
{
    return std::fputs("Memory debugging not compiled in.\n", shell.out) != EOF;
}

bool MakeDirectory(Shell& shell, Arguments paths)
{
    return uio_mkdir(shell.dir, paths[0], S_IRWXU | S_IRWXG | S_IRWXO);
}

bool Mounts(Shell& shell, Arguments /*none*/)
{
    uio_printMounts(shell.out, *shell.dir.repository);
    return true;
}

bool Move(Shell& shell, Arguments paths)
{
    return uio_rename(shell.dir, paths[0], shell.dir, paths[1]);
}

bool PrintDirectory(Shell& shell, Arguments /*none*/)
{
    return std::fprintf(shell.out, "[%s]%s\n", shell.dir.root.c_str(), shell.dir.path.c_str()) > 0;
}

bool Remove(Shell& shell, Arguments paths)
{
    return uio_unlink(shell.dir, paths[0]);
}

bool RemoveDirectory(Shell& shell, Arguments paths)
{
    return uio_rmdir(shell.dir, paths[0]);
}

bool Status(Shell& shell, Arguments paths)
{
    const auto status = uio_stat(shell.dir, paths[0]);
    if (!status)
        return false;
    // The mask keeps only the owner's permission bits, so a file with mode 0644 shows as 0600.
    std::fprintf(shell.out, "size %ld bytes\nuid %u  gid %u  mode 0%o\n", status->st_size,
                 status->st_uid, status->st_gid, status->st_mode & S_IRWXU);
    // The text from ctime() ends in a newline of its own, so these formats have none. It also sits
    // in one shared buffer, hence a separate print for each time.
    std::fprintf(shell.out, "last access:        %s", std::ctime(&status->st_atime));
    std::fprintf(shell.out, "last modification:  %s", std::ctime(&status->st_mtime));
    std::fprintf(shell.out, "last status change: %s", std::ctime(&status->st_ctime));
    return true;
}

bool WriteTest(Shell& shell, Arguments paths)
{
    // O_EXCL makes the test fail on a name that is taken, so it cannot overwrite a file.
    const HandlePtr file = uio_open(shell.dir, paths[0], O_WRONLY | O_CREAT | O_EXCL,
                                    S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
    return file && uio_write(*file, AsBytes(kGreeting)) == kGreeting.size();
}

struct Command {
    std::string_view name;
    bool (*run)(Shell& shell, Arguments arguments); ///< False leaves the reason in errno.
    std::size_t fewest = 0;
    // Follows `fewest` unless given: mv sets only .fewest = 2 and so takes exactly two arguments,
    // and a command that sets neither takes none. This default needs `fewest` to be declared
    // first.
    std::size_t most = fewest;
};

constexpr std::array kCommands{
    Command{.name = "cat", .run = Cat, .fewest = 1},
    Command{.name = "cd", .run = ChangeDirectory, .fewest = 1},
    Command{.name = "exec", .run = Execute, .fewest = 1, .most = kAnyNumber},
    Command{.name = "exit", .run = Exit},
    Command{.name = "fwritetest", .run = BufferedWriteTest, .fewest = 1},
    Command{.name = "ls", .run = ListDirectories, .most = kAnyNumber},
    Command{.name = "mem", .run = Memory},
    Command{.name = "mkdir", .run = MakeDirectory, .fewest = 1},
    Command{.name = "mount", .run = Mounts},
    Command{.name = "mv", .run = Move, .fewest = 2},
    Command{.name = "pwd", .run = PrintDirectory},
    Command{.name = "rm", .run = Remove, .fewest = 1},
    Command{.name = "rmdir", .run = RemoveDirectory, .fewest = 1},
    Command{.name = "stat", .run = Status, .fewest = 1},
    Command{.name = "writetest", .run = WriteTest, .fewest = 1},
};

void RunLine(Shell& shell, const std::string& line)
{
    std::istringstream text(line);
    // Splits at white space and knows no quotes, so a name with a space in it cannot be given.
    const std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
    if (words.empty())
        return;
    // A view into `words`, which must stay alive until the handler returns.
    const Arguments arguments = Arguments(words).subspan(1);
    const auto* command = std::ranges::find(kCommands, words[0], &Command::name);
    if (command == kCommands.end())
        std::fputs("Invalid command.\n", shell.err);
    else if (arguments.size() < command->fewest || arguments.size() > command->most)
        std::fputs("Invalid number of arguments.\n", shell.err);
    else if (!command->run(shell, arguments))
        std::fprintf(shell.err, "%s: %s\n", words[0].c_str(), std::strerror(errno));
}

// Returns nothing only when the input ends before any character. A blank line is an empty string,
// and a last line without a newline still counts; the call after it reports the end.
std::optional<std::string> ReadLine(std::FILE* in)
{
    std::string line;
    // An int, so that EOF stays distinct from the byte 0xFF.
    int byte = 0;
    while ((byte = std::fgetc(in)) != EOF && byte != '\n')
        line += static_cast<char>(byte);
    return byte == EOF && line.empty() ? std::nullopt : std::optional(line);
}

} // namespace

void uio_debugInteractive(const std::shared_ptr<uio_Repository>& repository, std::FILE* in,
                          std::FILE* out, std::FILE* err)
{
    Shell shell{.dir = {.repository = repository}, .out = out, .err = err};
    // Prompts appear only for a terminal, which keeps them out of the output when commands come
    // from a file or pipe.
    const bool interactive = HostIsTerminal(in);
    while (!shell.done) {
        if (interactive)
            std::fputs("> ", out);
        // Shows the prompt and the last command's output before the read below blocks.
        std::fflush(out);
        const auto line = ReadLine(in);
        if (!line)
            break;
        // The long line has already been read to its end, so the next turn starts on a fresh one.
        if (line->size() >= kLongestLine)
            std::fputs("Too long command line.\n", err);
        else
            RunLine(shell, *line);
    }
    if (interactive)
        std::fputc('\n', out);
}

} // namespace ovn
