#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "common/LiveGraphScale.h"
#include "graphs/AxisNumbers.h"
#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"

namespace {

const QString kCopyFontName = QStringLiteral("ＭＳ Ｐゴシック");
constexpr double kCopyStripFont = 65;
constexpr double kCopyAxisFont = 600;
constexpr double kCopyAxisWidth = 1000;

// The drawing scaled into the box, so the copy shows the graph's whole x range at the box's size.
void copyPicture(platform::PictureBox& target, const platform::VSDraw& source) {
    const QSize size = target.contentsRect().size();
    if (size.isEmpty()) {
        target.setPicture(source.picture());
        return;
    }
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    source.renderTo(painter, QRectF(QPointF(0, 0), size));
    painter.end();
    target.setPicture(image);
}

void copyGraph(platform::PictureBox& target, const platform::VSDraw& source) {
    target.setScaleWidth(static_cast<float>(source.scaleWidth()));
    copyPicture(target, source);
    // Hidden and shown again, so the box shows the new picture at once.
    target.setVisible(false);
    target.setVisible(true);
}

// The strip's axis font and width, then its numbers.
void copyAxisNumbers(platform::VSDraw& strip, int first, int last, double margin, int divisor) {
    strip.setFontSize(kCopyAxisFont);
    strip.setScaleWidth(kCopyAxisWidth);
    graphs::writeAxisNumbers(strip, first, last, margin, divisor);
}

}  // namespace

// The finished graphs, their horizontal scales and captions, copied into the comparison panel.
void graphs::GraphPanel::GF_Dsp_Copy() {
    VSDraw3->setScaleWidth(VSDraw1->scaleWidth());
    f.Picture1()[0].setScaleWidth(static_cast<float>(VSDraw3->scaleWidth()));
    g_Window_Samples = static_cast<int>(std::nearbyint(VSDraw3->scaleWidth()));
    copyPicture(f.Picture1()[0], *VSDraw3);
    f.Picture1()[0].setVisible(false);
    f.Picture1()[0].setVisible(true);
    copyGraph(f.Picture1()[1], *VSDraw1);
    copyPicture(f.Picture2()[0], f.VSDraw7()[0]);
    copyPicture(f.Picture2()[1], f.VSDraw7()[3]);
    copyGraph(f.Picture1()[2], *VSDraw2);
    copyPicture(f.Picture2()[2], f.VSDraw7()[1]);
    copyPicture(f.Picture2()[3], f.VSDraw7()[4]);
    for (int k = 0; k <= 8; ++k) {
        f.Label28()[k].setCaption(Label3[k].caption());
    }
    f.Label29()[15].setCaption(f.Label50()[45].caption());
}

// The caption strips' print font, and the number axes of the minute and test-number charts.
void graphs::GraphPanel::Font_Henkan() {
    for (const int k : {3, 4, 0, 1}) {
        f.VSDraw7()[k].setFontName(kCopyFontName);
        f.VSDraw7()[k].setFontSize(kCopyStripFont);
    }
    f.VSDraw7()[5].setFontName(kCopyFontName);
    f.VSDraw7()[2].setFontName(kCopyFontName);
    const int minutes =
        std::max(1, static_cast<int>(std::nearbyint(g_Walk_Minutes.trimmed().toDouble())));
    copyAxisNumbers(f.VSDraw7()[2], 0, minutes, 40, minutes);
    copyAxisNumbers(f.VSDraw7()[5], 1, 10, 50, 9);
}
