/*
 * Turns manifest text into a tree of resolved statements in two passes. ParseTree splits each line
 * into words and hangs it below the nearest earlier line with less indentation, leaving braces as
 * they are. Expander then walks that tree, fills in variables, works out loops, includes and
 * macros, and appends the remaining statements to an output list. Macros are kept in the Expander
 * and so reach across includes, while variables are passed by value and end with the block that
 * set them.
 */
#include "core/manifest.h"

#include "core/expression.h"

#include <algorithm>

namespace ovn::content {

namespace {

/// Takes the next word off `rest` into `statement`. Quotes and braces may hold blanks.
void TakeWord(std::string_view& rest, Statement& statement)
{
    // A word that opens with a quote is never an option: `"a=b"` is a plain word, but `name="a b"`
    // is the option `name` with the value `a b`.
    const bool mayBeOption = !rest.starts_with('"');
    std::string word;
    bool quoted = false;
    bool braced = false;
    for (; !rest.empty() && (quoted || braced || rest.front() != ' '); rest.remove_prefix(1)) {
        // Braces stay in the word for the later substitution, whereas quotes are dropped. Braces
        // do not nest: the first closing one ends the part that may hold blanks.
        braced = rest.front() == '{' || (braced && rest.front() != '}');
        if (rest.front() == '"')
            quoted = !quoted;
        else
            word += rest.front();
    }
    if (quoted)
        statement.fail("a closing quote is missing");

    const std::size_t equals = word.find('=');
    if (statement.keyword.empty())
        statement.keyword = word;
    else if (mayBeOption && equals != word.npos)
        statement.options.emplace_back(word.substr(0, equals), word.substr(equals + 1));
    else
        statement.words.push_back(word);
}

void ParseLine(std::string_view rest, Statement& statement)
{
    while (true) {
        // On a line with nothing left the search gives npos, which min cuts down to the length
        // that remove_prefix may take.
        rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(' ')));
        if (rest.empty() || rest.starts_with("//"))
            return;
        TakeWord(rest, statement);
    }
}

std::vector<Statement> ParseTree(const std::string& file, std::string_view text)
{
    Statement root;
    // The pointers lead into body vectors that still grow. They stay valid because a line's
    // earlier siblings are popped before it is added, and only those can move when the parent's
    // body reallocates.
    std::vector<std::pair<std::size_t, Statement*>> open; // By indentation, outermost first.
    int number = 0;
    for (const std::string_view line : Split(text, '\n')) {
        Statement statement{.file = file, .line = ++number};
        ParseLine(line, statement);
        if (statement.keyword.empty())
            continue;
        const std::size_t indent = line.find_first_not_of(' ');
        // With indents 0, 4 and 2, the third line pops the second and becomes another child of the
        // first.
        while (!open.empty() && open.back().first >= indent)
            open.pop_back();
        Statement& parent = open.empty() ? root : *open.back().second;
        open.emplace_back(indent, &parent.body.emplace_back(std::move(statement)));
    }
    return std::move(root.body);
}

class Expander {
public:
    /// `caller` is the line that used the macro being expanded. What a macro makes is credited to
    /// that line, so that its files are found, and its faults shown, where it is used.
    void expand(const std::vector<Statement>& source, Variables variables, const Statement* caller,
                std::vector<Statement>& out)
    {
        constexpr int kDeepest = 40;
        // Depth counts every nested expand, so plain bodies and loops use it up as well as macros
        // and includes. Level 41 fails unless it has nothing to expand.
        if (++depth_ > kDeepest && !source.empty())
            source.front().fail("a macro or an include refers to itself");
        for (const Statement& raw : source) {
            Statement statement = Resolve(raw, variables, caller);
            // Built-in keywords are matched as written, macros by the keyword after substitution.
            // A definition is stored raw, so that the braces in its body take their values at each
            // call.
            if (raw.keyword == "define")
                macros_[raw.word(0)] = raw;
            else if (raw.keyword == "let")
                variables[raw.word(0)] = statement.word(1);
            else if (raw.keyword == "include")
                include(statement.path(0), variables, out);
            else if (raw.keyword == "for")
                loop(statement, raw.body, variables, caller, out);
            else if (const auto macro = macros_.find(statement.keyword); macro != macros_.end())
                call(macro->second, statement, raw.body, variables, out);
            else {
                expand(raw.body, variables, caller, statement.body);
                out.push_back(std::move(statement));
            }
        }
        --depth_;
    }

private:
    static Statement Resolve(const Statement& raw, const Variables& variables,
                             const Statement* caller)
    {
        const Statement& origin = caller ? *caller : raw;
        Statement result{.file = origin.file, .line = origin.line};
        result.keyword = Substitute(raw.keyword, variables, origin);
        for (const std::string& word : raw.words)
            result.words.push_back(Substitute(word, variables, origin));
        for (const auto& [name, value] : raw.options)
            result.options.emplace_back(name, Substitute(value, variables, origin));
        return result;
    }

    void include(const std::string& path, const Variables& variables, std::vector<Statement>& out)
    {
        // Without a caller, included lines keep their own file and line, and their relative paths
        // start from that file.
        expand(ParseTree(path, ReadFile(path)), variables, nullptr, out);
    }

    void loop(const Statement& head, const std::vector<Statement>& body, Variables variables,
              const Statement* caller, std::vector<Statement>& out)
    {
        if (head.word(1) != "in")
            head.fail("write 'for NAME in VALUE...'");
        std::vector<std::string> values;
        for (std::size_t i = 2; i < head.words.size(); ++i) {
            if (head.words[i].find("..") == std::string::npos)
                values.push_back(head.words[i]);
            else
                for (const int value : head.toIntegers(head.words[i]))
                    values.push_back(std::to_string(value));
        }
        const auto names = Split(head.word(0), ',');
        if (names.empty() || values.size() % names.size() != 0)
            head.fail("the values do not divide among the names");
        // Each round takes one value for each name: `for x,y in 1 2 3 4` runs with x=1, y=2 and
        // then x=3, y=4. Without values the body is left out.
        for (std::size_t i = 0; i < values.size();) {
            for (const std::string_view name : names)
                variables[std::string(name)] = values[i++];
            expand(body, variables, caller, out);
        }
    }

    /// Lines indented below the call are added to the last statement that the macro makes.
    void call(const Statement& macro, const Statement& use, const std::vector<Statement>& extra,
              const Variables& outer, std::vector<Statement>& out)
    {
        // The first word of a definition is its name, so `define button X Y` has three words and
        // is called with two.
        if (use.words.size() + 1 != macro.words.size())
            use.fail("'" + use.keyword + "' takes " + std::to_string(macro.words.size() - 1) +
                     " values");
        Variables variables = outer;
        for (std::size_t i = 0; i < use.words.size(); ++i)
            variables[macro.words[i + 1]] = use.words[i];
        for (const auto& [name, fallback] : macro.options)
            variables[name] = use.option(name).value_or(fallback);
        for (const auto& [name, value] : use.options)
            if (!macro.option(name))
                use.fail("'" + use.keyword + "' has no option '" + name + "'");
        // `use` already carries the line of an outer call, if there was one, so nested macros are
        // credited to the outermost use. The extra lines get `outer`, which keeps the macro's
        // parameters out of them.
        expand(macro.body, variables, &use, out);
        if (!out.empty())
            expand(extra, outer, nullptr, out.back().body);
    }

    std::map<std::string, Statement> macros_;
    int depth_ = 0;
};

} // namespace

std::vector<Statement> ParseManifest(const std::string& file, std::string_view text)
{
    std::vector<Statement> statements;
    Expander().expand(ParseTree(file, text), {}, nullptr, statements);
    return statements;
}

} // namespace ovn::content
