/*
 * Fills the page header of the data list from the window whose data is shown and from the settings
 * in Form10. listSource chooses the window once and returns its label arrays with a function for
 * the extremes, so fillHeader reads either window in the same way. Each item is then set in a
 * guarded step of its own, and one that fails keeps the caption the layout gave it.
 */
#include <QString>
#include <functional>

#include "common/LongRecRequests.h"
#include "common/ReportFieldText.h"
#include "common/SkipOnFailure.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "platform/Clock.h"
#include "platform/ControlArray.h"
#include "platform/Label.h"
#include "reports/ActiveReport4.h"
#include "settings/Form10.h"
#include "store/TimeText.h"

namespace {

// The window whose header the list prints: the long-recording window while it is shown, else
// the main window. Its highest and lowest values are the ones of the recording it shows.
struct ListSource {
    const platform::ControlArray<platform::Label>* header;
    const platform::ControlArray<platform::Label>* times;
    std::function<QString(int)> extreme;  // 0 highest SpO2, 1 lowest, 2 highest PR, 3 lowest
};

ListSource listSource() {
    if (longrec::Window_Shown()) {
        const longrec::DataPagePrint data = longrec::Data_Page_Print();
        const platform::ControlArray<platform::Label>* statistics =
            &longrec::Overview_Page_Print().Label44;
        // The main window's extremes may belong to another test; the long-recording window's
        // statistics are the shown recording's.
        return {&data.Label11, &data.Label17, [statistics](int i) {
                    // Turns the order of extreme() into places in the statistics array: 2, the
                    // highest pulse rate, reads Label44[33].
                    constexpr int items[] = {26, 27, 33, 34};
                    return (*statistics)[items[i]].caption();
                }};
    }
    Form2& f = Forms::Form2();
    // Here the four extremes already stand in the wanted order, so the index is used as it is.
    return {&f.Label11, &f.Label17, [&f](int i) { return f.live().Label30[i].caption(); }};
}

}  // namespace

void ActiveReport4::fillHeader() {
    // The value comes as a function so that the caption is read inside the guard; a ready text
    // would be read before the guard began. It runs before set returns, so callers may capture by
    // reference.
    const auto set = [this](const char* name, const std::function<QString()>& value) {
        shell::skipOnFailure([&] { label(QString::fromLatin1(name)).setCaption(value()); });
    };
    const ListSource source = listSource();
    // The layout prints titles of its own for name, ID, date, start and end, so those five take
    // only the text after the colon. The other header captions have no printed title and are
    // copied with whatever heading they carry.
    const auto header = [&source](int index) { return (*source.header)[index].caption(); };
    Form10& settings = Forms::Form10();

    set("Label262", [&] {
        // The two blanks after SpO leave room for the small 2 that the layout places there as a
        // separate label.
        return QStringLiteral("SpO  基準値 = ") +
               store::trimWideBlanks(settings.Label21[0].caption());
    });
    set("Label85", [] { return reports::printDateText(platform::clock().today()); });
    set("Label6", [&] { return reports::reportDateText(reports::textAfterColon(header(4), 12)); });
    set("Label7", [&] { return reports::reportTimeText(reports::textAfterColon(header(5), 10)); });
    set("Label8", [&] { return reports::reportTimeText(reports::textAfterColon(header(6), 10)); });
    set("Label350", [&] { return reports::textAfterColon(header(1), 20); });
    set("Label351", [&] { return reports::textAfterColon(header(2), 20); });
    set("Label5", [&] { return header(3); });
    set("Label335", [&] { return header(15); });
    set("Label182", [&] { return header(12); });
    set("Label141", [&] { return header(0); });
    set("Label142", [&] { return store::trimWideBlanks(header(9)); });
    set("Label147", [&] { return store::trimWideBlanks(header(10)); });
    set("Label143", [&] { return store::trimWideBlanks(header(7)); });
    set("Label144", [&] { return store::trimWideBlanks(header(8)); });
    set("Label223", [&] { return store::trimWideBlanks(header(13)); });
    set("Label336", [&] { return store::trimWideBlanks(settings.Label42[0].caption()); });
    set("Label337", [&] {
        // The layout gives this label and Label340 no title, so the title is written together with
        // the value.
        return QStringLiteral("印刷間隔 =  ") +
               store::trimWideBlanks(settings.Label42[1].caption());
    });
    set("Label340", [&] {
        return QStringLiteral("間引き数 =  ") + store::trimWideBlanks(settings.Combo18->text());
    });
    set("Label177", [&] { return (*source.times)[6].caption(); });
    // In the order of extreme(): highest and lowest SpO2, then highest and lowest pulse rate,
    // matching the Max and Min columns of the layout.
    const char* extremes[] = {"Label118", "Label119", "Label121", "Label122"};
    for (int i = 0; i < 4; ++i) {
        set(extremes[i], [&] { return store::trimWideBlanks(source.extreme(i)); });
    }
}
