#include <gtest/gtest.h>

#include <QImage>

#include "MainWindowSupport.h"
#include "common/CompareGlobals.h"
#include "common/MainWindowGlobals.h"
#include "graphs/EvaluationPages.h"
#include "mainwindow/Form2.h"
#include "platform/Colors.h"
#include "platform/Label.h"
#include "platform/VSDraw.h"
#include "reports/ActiveReport16.h"
#include "reports/ActiveReport17.h"
#include "reports/ReportPage.h"

namespace {

// The main window with no test open: the reports' fills load the launcher, whose page switch
// would otherwise ask about unsaved changes of a test an earlier case left open.
Form2& evalPicturesWindow() {
    g_Test_File_Loaded = 0;
    Form2& f = testsupport::loadMainWindow();
    g_Cmp_Count = 0;
    return f;
}

// A surface of the main window painted all over in one colour.
void evalPicturesPaint(platform::ControlArray<platform::VSDraw>& surfaces, int index,
                       QWidget* parent, std::uint32_t colour) {
    if (!surfaces.at(index)) {
        surfaces.add(index, new platform::VSDraw(parent));
    }
    platform::VSDraw& surface = surfaces[index];
    surface.setGeometry(0, 0, 80, 40);
    surface.setAction(platform::Drawing::BeginDrawing);
    surface.setScaleWidth(10);
    surface.setScaleHeight(10);
    surface.setPenColor(colour);
    surface.setBrushColor(colour);
    surface.setBrushStyle(platform::Drawing::SolidFill);
    surface.drawRectangle(0, 0, 10, 10);
}

// The colour in the middle of the page's image at those twips; black when there is none.
QColor evalPicturesAt(const reports::ReportPage& page, const QRect& twips) {
    for (const reports::ReportPage::Item& item : page.items()) {
        if (item.kind == reports::ReportPage::Kind::Image && item.twips == twips) {
            return item.image.isNull() ? QColor(Qt::black)
                                       : item.image.pixelColor(item.image.rect().center());
        }
    }
    ADD_FAILURE() << "no image at " << twips.x() << ", " << twips.y();
    return Qt::black;
}

// The back colour of the page's label at those twips.
QColor evalPicturesBack(const reports::ReportPage& page, const QRect& twips) {
    for (const reports::ReportPage::Item& item : page.items()) {
        if (item.kind == reports::ReportPage::Kind::Label && item.twips == twips) {
            return item.back;
        }
    }
    ADD_FAILURE() << "no label at " << twips.x() << ", " << twips.y();
    return {};
}

TEST(WalkReportPictures, TheDistanceAndLapGraphsAreTheMainWindowsPictures) {
    Form2& f = evalPicturesWindow();
    QWidget* page = f.evaluation().SSTab2->page(0);
    evalPicturesPaint(f.evaluation().VSDraw6, 2, page, platform::rgb(255, 0, 0));
    evalPicturesPaint(f.evaluation().VSDraw6, 3, page, platform::rgb(0, 255, 0));
    evalPicturesPaint(f.VSDraw7, 5, page, platform::rgb(0, 0, 255));
    evalPicturesPaint(f.VSDraw7, 2, page, platform::rgb(255, 255, 0));

    const reports::ReportPage report16 = reports::buildActiveReport16();
    EXPECT_EQ(evalPicturesAt(report16, {6945, 3260, 4252, 2126}), QColor(Qt::red));
    EXPECT_EQ(evalPicturesAt(report16, {6945, 5395, 4252, 280}), QColor(Qt::blue));
    EXPECT_EQ(evalPicturesAt(report16, {1134, 3260, 4252, 2126}), QColor(Qt::green));
    EXPECT_EQ(evalPicturesAt(report16, {1134, 5395, 4252, 283}), QColor(Qt::yellow));

    const reports::ReportPage report17 = reports::buildActiveReport17();
    EXPECT_EQ(evalPicturesAt(report17, {6945, 3260, 4252, 2126}), QColor(Qt::red));
    EXPECT_EQ(evalPicturesAt(report17, {6945, 5395, 4252, 283}), QColor(Qt::blue));
}

// The comparison tables' row keys wear the colours the distance graph gives its tests.
TEST(WalkReportPictures, TheTableKeysTakeTheColoursOfTheGraphsTests) {
    Form2& f = evalPicturesWindow();
    const std::uint32_t colours[2] = {0x808080, platform::rgb(0, 128, 255)};
    for (int i = 0; i < 2; ++i) {
        if (!f.evaluation().Label21.at(30 + i)) {
            f.evaluation().Label21.add(30 + i, new platform::Label(f.evaluation().SSTab2->page(0)));
        }
        f.evaluation().Label21[30 + i].setBackColor(colours[i]);
    }

    const reports::ReportPage report16 = reports::buildActiveReport16();
    EXPECT_EQ(evalPicturesBack(report16, {6340, 5953, 140, 141}), QColor(128, 128, 128));
    EXPECT_EQ(evalPicturesBack(report16, {6340, 6094, 140, 141}), QColor(0, 128, 255));
    const reports::ReportPage report17 = reports::buildActiveReport17();
    EXPECT_EQ(evalPicturesBack(report17, {6340, 5953, 200, 141}), QColor(128, 128, 128));
    EXPECT_EQ(evalPicturesBack(report17, {6340, 6094, 200, 141}), QColor(0, 128, 255));
}

}  // namespace
