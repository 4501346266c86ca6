#pragma once

#include <QString>
#include <optional>

namespace platform {

// Evaluates the arithmetic the user may write as a predicted-distance formula, with the
// operators and precedence of the original formula language, from the strongest binding:
// ^ (left to right; a sign may follow it), unary - and +, * and /, \ (integer division of
// operands rounded half to even), Mod, + and -. Numbers are decimal ("12", "1.5", ".5", "2.",
// "1E3"); blanks separate tokens; function names are matched in any case: Abs, Atn, Cos, Exp,
// Fix, Int, Log, Round (one or two arguments, half to even), Sgn, Sin, Sqr, Tan. Nothing else
// is accepted: a name that is no function, a stray character or a text that ends early gives
// no value. Arithmetic that fails (division by zero, a logarithm or square root outside its
// domain, a non-finite result, an integer operand outside 32 bits) gives no value either. The
// text is only parsed, never run.
class FormulaEval {
public:
    static std::optional<double> evaluate(const QString& expression);
};

}  // namespace platform
