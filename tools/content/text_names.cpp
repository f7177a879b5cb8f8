// orvanta-text-names TEXTS HEADER: writes the names of a text table as a C++ enumeration.

#include "text/text_file.h"

#include <cstdio>

namespace ovn::content {

namespace {

/// `qualifiedName` may put the enumeration in a namespace below ovn: "zivizi::Phrase".
std::string Enumeration(const std::string& qualifiedName, const std::vector<TextEntry>& entries)
{
    // The prefix guarantees that rfind finds a "::". "Phrase" splits into ovn and Phrase,
    // "zivizi::Phrase" into ovn::zivizi and Phrase.
    const std::string fullName = "ovn::" + qualifiedName;
    const std::size_t split = fullName.rfind("::");
    const std::string name = fullName.substr(split + 2);

    std::string code = "namespace " + fullName.substr(0, split) + " {\n\n";
    code += "enum class " + name + " {\n";
    // Values are written out because unnamed entries are skipped: with entry 1 unnamed, A = 0 is
    // followed by B = 2.
    for (const TextEntry& entry : entries)
        if (!entry.name.empty())
            code += "    " + entry.name + " = " + std::to_string(entry.number) + ",\n";
    code += "};\n\n";
    // Counts unnamed entries too. In a conversation, numbered from 1, this equals the last number
    // rather than one past it.
    code += "inline constexpr int k" + name + "Count = " + std::to_string(entries.size());
    return code + ";\n\n}\n";
}

void WriteNames(const std::string& textsPath, const std::string& headerPath)
{
    const std::string source = ReadFile(textsPath);
    const Statement head = ParseTextHead(textsPath, source);
    std::string header = "// Generated from " + textsPath + ".\n\n#pragma once\n\n";
    // Without an enum statement the entries are not even parsed, but the header is still written,
    // with no enumeration in it. Writing comes last, so a fault in the texts leaves an existing
    // header as it was.
    if (const Statement* name = head.find("enum"))
        header += Enumeration(name->word(0), ParseTextEntries(head, source));
    WriteFile(headerPath, header);
}

} // namespace

} // namespace ovn::content

// The handler covers the whole body, so the usage message and faults in the texts alike go to
// stderr with exit code 1.
int main(int argc, char** argv)
try {
    if (argc != 3)
        throw ovn::content::ContentError("usage: orvanta-text-names TEXTS HEADER");
    ovn::content::WriteNames(argv[1], argv[2]);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
