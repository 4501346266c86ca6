#include "patients/PatientFileKind.h"

#include "store/TimeText.h"

namespace patients {

namespace {

const QString kChosenPreRegisteredCaption = QStringLiteral(" 検査前登録ファイル");
const QString kChosenMeasuredCaption = QStringLiteral(" 過去履歴ファイル");
const QString kChosenRtCaptureCaption = QStringLiteral(" RT_キャプチャファイル");

}  // namespace

ChosenFileCaption chosenFileCaption(store::TestFileKind kind) {
    switch (kind) {
        case store::TestFileKind::PreRegistered:
            return {kChosenPreRegisteredCaption, 255, true};
        case store::TestFileKind::RtCapture:
            return {kChosenRtCaptureCaption, 49152, false};
        case store::TestFileKind::Measured:
            break;
    }
    return {kChosenMeasuredCaption, 0, true};
}

std::optional<store::TestFileKind> chosenFileKind(const QString& caption) {
    const QString shown = store::trimBlanks(caption);
    for (const store::TestFileKind kind :
         {store::TestFileKind::PreRegistered, store::TestFileKind::Measured,
          store::TestFileKind::RtCapture}) {
        if (shown == store::trimBlanks(chosenFileCaption(kind).caption)) {
            return kind;
        }
    }
    return std::nullopt;
}

}  // namespace patients
