#include "graphs/EvaluationPages.h"

graphs::EvaluationPages::EvaluationPages(Form2& form) : f(form) {}
