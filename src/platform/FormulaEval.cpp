/*
 * Works out an arithmetic formula in one pass over its text, by recursive descent and without
 * building a tree. Each precedence level is a Parser method that calls the next tighter one, from
 * sum() through modulo(), integerQuotient(), product() and signedFactor() to power() and
 * primary(); brackets and function arguments lead back to sum(). They all advance one shared
 * position. A syntax or arithmetic error is thrown as Failure, which evaluate() turns into an
 * empty optional.
 */
#include "platform/FormulaEval.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <vector>

namespace platform {

namespace {

// Raised anywhere in the parse; evaluate() turns it into "no value".
struct Failure {};

// Deep enough for any formula a person writes; keeps a hostile text from exhausting the stack.
constexpr int kMaxDepth = 200;

double finite(double value) {
    if (!std::isfinite(value)) {
        throw Failure{};
    }
    return value;
}

// The operand of \ and Mod: rounded half to even into 32 bits.
std::int64_t wholeOperand(double value) {
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<std::int32_t>::min() ||
        rounded > std::numeric_limits<std::int32_t>::max()) {
        throw Failure{};
    }
    return static_cast<std::int64_t>(rounded);
}

// Scales up, rounds and scales back: round(0.125, 2) goes through 12.5 and 12 to 0.12. When the
// scaling overflows, finite() throws.
double roundHalfEven(double value, int decimals) {
    if (decimals < 0 || decimals > 15) {
        throw Failure{};
    }
    const double scale = std::pow(10.0, decimals);
    return finite(std::nearbyint(value * scale) / scale);
}

using Function = std::function<double(const std::vector<double>&)>;

// Throws unless the formula gave exactly one argument, so the lambdas below may read a[0] once
// this has returned.
double only(const std::vector<double>& args) {
    if (args.size() != 1) {
        throw Failure{};
    }
    return args[0];
}

// The keys are lower case because call() lowers the name before the lookup. Angles are in radians.
// "fix" and "int" differ below zero: -2.5 gives -2 and -3.
const std::map<QString, Function>& functions() {
    static const std::map<QString, Function> table{
        {"abs", [](const auto& a) { return std::fabs(only(a)); }},
        {"atn", [](const auto& a) { return std::atan(only(a)); }},
        {"cos", [](const auto& a) { return std::cos(only(a)); }},
        {"exp", [](const auto& a) { return finite(std::exp(only(a))); }},
        {"fix", [](const auto& a) { return std::trunc(only(a)); }},
        {"int", [](const auto& a) { return std::floor(only(a)); }},
        {"log",
         [](const auto& a) {
             if (only(a) <= 0) {
                 throw Failure{};
             }
             return std::log(a[0]);
         }},
        {"round",
         [](const auto& a) {
             if (a.empty() || a.size() > 2) {
                 throw Failure{};
             }
             // The count of decimals is rounded like any whole operand: 1.5 becomes 2.
             return roundHalfEven(a[0], a.size() == 2 ? static_cast<int>(wholeOperand(a[1])) : 0);
         }},
        {"sgn", [](const auto& a) { return double((only(a) > 0) - (a[0] < 0)); }},
        {"sin", [](const auto& a) { return std::sin(only(a)); }},
        {"sqr",
         [](const auto& a) {
             if (only(a) < 0) {
                 throw Failure{};
             }
             return std::sqrt(a[0]);
         }},
        {"tan", [](const auto& a) { return finite(std::tan(only(a))); }},
    };
    return table;
}

class Parser {
public:
    explicit Parser(const QString& text) : m_text(text) {}

    double whole() {
        const double value = sum();
        skipBlanks();
        // Text left over is an error: "1 2" reads the 1 and stops at the 2.
        if (m_pos != m_text.size()) {
            throw Failure{};
        }
        return value;
    }

private:
    // + and -, the weakest binding.
    double sum() {
        Depth guard(*this);
        // The loop groups from the left: 10-3-2 is 7-2, or 5.
        double value = modulo();
        for (;;) {
            if (take(u'+')) {
                value = finite(value + modulo());
            } else if (take(u'-')) {
                value = finite(value - modulo());
            } else {
                return value;
            }
        }
    }

    // Binds more tightly than + and more weakly than \. Both sides are rounded first, so 5.5 mod 3
    // is 6 mod 3, or 0. The result takes the sign of the left side: -7 mod 3 is -1.
    double modulo() {
        double value = integerQuotient();
        while (takeWord(QStringLiteral("mod"))) {
            const std::int64_t divisor = wholeOperand(integerQuotient());
            if (divisor == 0) {
                throw Failure{};
            }
            value = double(wholeOperand(value) % divisor);
        }
        return value;
    }

    double integerQuotient() {
        double value = product();
        while (take(u'\\')) {
            const std::int64_t divisor = wholeOperand(product());
            // Tested after the rounding, as a divisor of 0.4 has become 0 by now.
            if (divisor == 0) {
                throw Failure{};
            }
            value = double(wholeOperand(value) / divisor);
        }
        return value;
    }

    double product() {
        double value = signedFactor();
        for (;;) {
            if (take(u'*')) {
                value = finite(value * signedFactor());
            } else if (take(u'/')) {
                const double divisor = signedFactor();
                if (divisor == 0) {
                    throw Failure{};
                }
                value = finite(value / divisor);
            } else {
                return value;
            }
        }
    }

    // A sign binds more weakly than ^: -2^2 is -4.
    double signedFactor() {
        Depth guard(*this);
        if (take(u'-')) {
            return -signedFactor();
        }
        if (take(u'+')) {
            return signedFactor();
        }
        return power();
    }

    // Groups from the left: 2^3^2 is 8^2, or 64. exponent() leaves a following ^ to this loop, so
    // 2^-1^2 is 0.5^2, or 0.25.
    double power() {
        double value = primary();
        while (take(u'^')) {
            value = finite(std::pow(value, exponent()));
        }
        return value;
    }

    // The right operand of ^ may carry its own sign: 2^-1 is 0.5.
    double exponent() {
        Depth guard(*this);
        if (take(u'-')) {
            return -exponent();
        }
        if (take(u'+')) {
            return exponent();
        }
        return primary();
    }

    double primary() {
        skipBlanks();
        if (take(u'(')) {
            const double value = sum();
            expect(u')');
            return value;
        }
        // There are no variables: a name here must be a function followed by its bracket.
        if (m_pos < m_text.size() && isLetter(m_text[m_pos])) {
            return call(word());
        }
        return number();
    }

    double call(const QString& name) {
        const auto found = functions().find(name.toLower());
        if (found == functions().end()) {
            throw Failure{};
        }
        expect(u'(');
        // The braces make a list of one value; with parentheses the value would be taken as a
        // length. An empty "abs()" fails inside sum().
        std::vector<double> args{sum()};
        while (take(u',')) {
            args.push_back(sum());
        }
        expect(u')');
        return finite(found->second(args));
    }

    double number() {
        skipBlanks();
        const qsizetype start = m_pos;
        const qsizetype digitsBefore = digits();
        qsizetype digitsAfter = 0;
        if (m_pos < m_text.size() && m_text[m_pos] == u'.') {
            ++m_pos;
            digitsAfter = digits();
        }
        // "5." and ".5" both pass, a lone point does not.
        if (digitsBefore + digitsAfter == 0) {
            throw Failure{};
        }
        if (m_pos < m_text.size() && (m_text[m_pos] == u'e' || m_text[m_pos] == u'E')) {
            ++m_pos;
            if (m_pos < m_text.size() && (m_text[m_pos] == u'+' || m_text[m_pos] == u'-')) {
                ++m_pos;
            }
            // An e right after the digits belongs to the number and needs digits of its own: 2e3
            // is 2000, "2e" fails.
            if (digits() == 0) {
                throw Failure{};
            }
        }
        bool ok = false;
        const double value = m_text.mid(start, m_pos - start).toDouble(&ok);
        if (!ok) {
            throw Failure{};
        }
        return finite(value);
    }

    qsizetype digits() {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] >= u'0' && m_text[m_pos] <= u'9') {
            ++m_pos;
        }
        return m_pos - start;
    }

    static bool isLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

    QString word() {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() &&
               (isLetter(m_text[m_pos]) || (m_text[m_pos] >= u'0' && m_text[m_pos] <= u'9') ||
                m_text[m_pos] == u'_')) {
            ++m_pos;
        }
        return m_text.mid(start, m_pos - start);
    }

    // The keyword stands alone: "Modulus" is a name, not Mod followed by "ulus".
    bool takeWord(const QString& keyword) {
        skipBlanks();
        const qsizetype start = m_pos;
        if (start < m_text.size() && isLetter(m_text[start]) &&
            word().compare(keyword, Qt::CaseInsensitive) == 0) {
            return true;
        }
        // word() may have moved on, so a mismatch goes back to the start of the name. "7 mod3"
        // ends here, since the word read is "mod3".
        m_pos = start;
        return false;
    }

    // Moves past the character only when it matches, so callers can try one operator after
    // another; blanks before it are skipped either way.
    bool take(char16_t c) {
        skipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    void expect(char16_t c) {
        if (!take(c)) {
            throw Failure{};
        }
    }

    void skipBlanks() {
        while (m_pos < m_text.size() && (m_text[m_pos] == u' ' || m_text[m_pos] == u'\t')) {
            ++m_pos;
        }
    }

    // Counts the running calls of sum(), signedFactor() and exponent(), through which all the
    // recursion passes. A plain bracket costs two, so about a hundred can nest. The count falls as
    // calls return, so a long flat sum does not use it up.
    class Depth {
    public:
        explicit Depth(Parser& parser) : m_parser(parser) {
            if (++m_parser.m_depth > kMaxDepth) {
                throw Failure{};
            }
        }
        ~Depth() { --m_parser.m_depth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;

    private:
        Parser& m_parser;
    };

    // A reference, so the text must outlive the parser; in evaluate() the parser is a temporary
    // and the caller's string stays.
    const QString& m_text;
    qsizetype m_pos = 0;
    int m_depth = 0;
};

}  // namespace

std::optional<double> FormulaEval::evaluate(const QString& expression) {
    try {
        return Parser(expression).whole();
    } catch (const Failure&) {
        return std::nullopt;
    }
}

}  // namespace platform
