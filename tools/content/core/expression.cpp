#include "core/expression.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace ovn::content {

namespace {

/// Evaluates by recursive descent.
class Calculator {
public:
    Calculator(std::string_view text, const Variables& variables, const Statement& where)
        : rest_(text), variables_(variables), where_(where)
    {
    }

    double all()
    {
        const double value = sum();
        if (!rest_.empty() || !std::isfinite(value))
            where_.fail("cannot work out the arithmetic between the braces");
        return value;
    }

private:
    bool take(char sign)
    {
        while (rest_.starts_with(' '))
            rest_.remove_prefix(1);
        const bool present = rest_.starts_with(sign);
        rest_.remove_prefix(present ? 1 : 0);
        return present;
    }

    double sum()
    {
        for (double value = product();;) {
            if (take('+'))
                value += product();
            else if (take('-'))
                value -= product();
            else
                return value;
        }
    }

    double product()
    {
        for (double value = factor();;) {
            if (take('*'))
                value *= factor();
            else if (take('/'))
                value /= factor();
            else if (take('%'))
                value = std::fmod(value, factor());
            else
                return value;
        }
    }

    double bracketed()
    {
        const double value = sum();
        if (!take(')'))
            where_.fail("a ')' is missing");
        return value;
    }

    double factor()
    {
        if (take('-'))
            return -factor();
        if (take('('))
            return bracketed();
        std::size_t length = 0;
        while (length < rest_.size() &&
               (std::isalnum(static_cast<unsigned char>(rest_[length])) || rest_[length] == '.'))
            ++length;
        const std::string_view name = rest_.substr(0, length);
        rest_.remove_prefix(length);
        if (take('('))
            return call(name, bracketed());
        const auto variable = variables_.find(name);
        return where_.toNumber(variable == variables_.end() ? name : variable->second);
    }

    double call(std::string_view name, double value) const
    {
        constexpr double kDegree = std::numbers::pi / 180;
        if (name == "sin")
            return std::sin(value * kDegree);
        if (name == "cos")
            return std::cos(value * kDegree);
        if (name == "abs")
            return std::abs(value);
        if (name == "floor")
            return std::floor(value);
        if (name == "round")
            return std::round(value);
        where_.fail("there is no function '" + std::string(name) + "'");
    }

    std::string_view rest_;
    const Variables& variables_;
    const Statement& where_;
};

/// `name`, `arithmetic`, or `arithmetic:digits` for leading zeros.
std::string Evaluate(std::string_view text, const Variables& variables, const Statement& where)
{
    if (const auto variable = variables.find(text); variable != variables.end())
        return variable->second;
    const std::size_t colon = text.find(':');
    const int digits = colon == text.npos ? 0 : where.toInteger(text.substr(colon + 1));
    const double value = Calculator(text.substr(0, colon), variables, where).all();

    // Rounding hides the last bits of a sine, in which libraries differ; adding 0 turns -0 into 0.
    constexpr double kPrecision = 10000;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*.12g", digits,
                  std::round(value * kPrecision) / kPrecision + 0.0);
    return buffer;
}

} // namespace

std::string Substitute(std::string_view text, const Variables& variables, const Statement& where)
{
    std::string result;
    for (std::size_t open = 0; (open = text.find('{')) != text.npos;) {
        const std::size_t close = text.find('}', open);
        if (close == text.npos)
            where.fail("a '}' is missing");
        result += text.substr(0, open);
        result += Evaluate(text.substr(open + 1, close - open - 1), variables, where);
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

} // namespace ovn::content
