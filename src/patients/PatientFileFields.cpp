#include "patients/PatientFileFields.h"

#include "store/TimeText.h"

namespace patients {

namespace {

const QString kChangedItemsHead = QStringLiteral("変更項目：");

PatientEntry withoutOuterBlanks(PatientEntry e) {
    for (QString* text : {&e.id, &e.name, &e.department, &e.doctor, &e.therapist, &e.weight,
                          &e.height, &e.birthYear, &e.birthMonth, &e.birthDay, &e.age}) {
        *text = store::trimBlanks(*text);
    }
    return e;
}

}  // namespace

void writePatientFields(store::Test_Record& r, const PatientEntry& e, bool withName) {
    using store::trimBlanks;
    if (withName) {
        r.Patient_Name = trimBlanks(e.name);
    }
    r.Patient_ID = trimBlanks(e.id);
    r.Department = e.department;
    r.Doctor = e.doctor;
    r.Weight = trimBlanks(e.weight);
    r.Height = trimBlanks(e.height);
    r.Sex = qint16(e.sex);
    r.Birth_Era = qint16(e.era);
    r.Birth_Year = trimBlanks(e.birthYear);
    r.Birth_Month = trimBlanks(e.birthMonth);
    r.Birth_Day = trimBlanks(e.birthDay);
    r.Age = trimBlanks(e.age);
    r.Therapist = e.therapist;
}

PatientEntry storedEntryOf(const store::Test_Record& r) {
    return {r.Patient_ID, r.Patient_Name, r.Department, r.Doctor, r.Therapist, r.Weight,   r.Height,
            r.Birth_Year, r.Birth_Month,  r.Birth_Day,  r.Age,    r.Sex,       r.Birth_Era};
}

PatientEntry patientEntryOf(const store::Test_Record& r) {
    return withoutOuterBlanks(storedEntryOf(r));
}

QString changedItems(const store::Test_Record* stored, const PatientEntry& entry) {
    const PatientEntry before = stored ? patientEntryOf(*stored) : PatientEntry();
    const QString storedAge = before.age == QStringLiteral("1") ? QString() : before.age;
    const PatientEntry now = withoutOuterBlanks(entry);
    const struct {
        const char* word;
        bool same;
    } items[] = {
        {"ID", before.id == now.id},
        {"担当医師", before.doctor == now.doctor},
        {"診療科名", before.department == now.department},
        {"理学療法士", before.therapist == now.therapist},
        {"体重", before.weight == now.weight},
        {"身長", before.height == now.height},
        {"性別", before.sex == now.sex},
        {"年号", before.era == now.era},
        {"生年月日・年", before.birthYear == now.birthYear},
        {"生年月日・月", before.birthMonth == now.birthMonth},
        {"生年月日・日", before.birthDay == now.birthDay},
        {"生年月日・年齢", storedAge == now.age},
    };
    QString list = kChangedItemsHead + u' ';
    for (const auto& item : items) {
        if (!stored || !item.same) {
            list += QString::fromUtf8(item.word) + QStringLiteral(" / ");
        }
    }
    return list;
}

bool anyItemChanged(const QString& changedItems) {
    return store::trimBlanks(changedItems).size() > kChangedItemsHead.size();
}

}  // namespace patients
