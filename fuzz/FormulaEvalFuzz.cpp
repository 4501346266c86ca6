// libFuzzer target of the reference-distance formula of System_data.FIL: its 100-byte field read
// as the loader reads it, then evaluated. The formula is only parsed: it gives a finite number
// or none.
#include <cmath>

#include "FuzzTarget.h"
#include "platform/FormulaEval.h"
#include "store/Cp932.h"
#include "store/ParamRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    for (const QString& formula :
         {store::cp932::fromFixed(bytes.left(100)), store::cp932::decode(bytes)}) {
        if (const std::optional<double> value = platform::FormulaEval::evaluate(formula)) {
            fuzzRequire(std::isfinite(*value));
        }
    }
    return 0;
}

std::vector<QByteArray> fuzzSeeds() {
    // The formula field as the saver writes it, with the patient's values put in as the main
    // window does, and a few of the language's other forms.
    std::vector<QByteArray> seeds;
    for (const QString& formula :
         {QStringLiteral("7.57*170-5.02*65-1.76*60-309"), QStringLiteral("(454-0.87*65)*170/100"),
          QStringLiteral("Round(Sqr(170)^2 \\ 3 Mod 7, 1) + Abs(-Int(2.5E1))"),
          QStringLiteral("-(-1)^-2*Exp(Log(10))/Cos(0)+Sgn(-3)*Fix(-2.7)+Atn(1)*Sin(0)*Tan(0)")}) {
        store::Param_Record record;
        record.Ref_Dist_Formula_Male = formula;
        seeds.push_back(store::encodeParamRecord(record).mid(4102, 100));
    }
    return seeds;
}
