#pragma once

#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "platform/Colors.h"
#include "platform/ControlPalette.h"
#include "platform/Twips.h"

namespace platform {

// Properties every placed control shares: geometry in twips, colours as BGR numbers, font,
// the Visible and Enabled properties (as set, not as inherited from the window) and a tag.
template <class Base>
class Control : public Base {
public:
    using Base::Base;

    void setGeometryTwips(int left, int top, int width, int height) {
        Base::setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                          twipsToPixels(height));
    }
    int leftTwips() const { return pixelsToTwips(Base::x()); }
    int topTwips() const { return pixelsToTwips(Base::y()); }
    int widthTwips() const { return pixelsToTwips(Base::QWidget::width()); }
    int heightTwips() const { return pixelsToTwips(Base::QWidget::height()); }
    void setLeftTwips(int v) { Base::move(twipsToPixels(v), Base::y()); }
    void setTopTwips(int v) { Base::move(Base::x(), twipsToPixels(v)); }
    void setWidthTwips(int v) { Base::resize(twipsToPixels(v), Base::QWidget::height()); }
    void setHeightTwips(int v) { Base::resize(Base::QWidget::width(), twipsToPixels(v)); }

    bool visible() const { return !Base::isHidden(); }
    bool enabled() const { return !Base::testAttribute(Qt::WA_ForceDisabled); }

    std::uint32_t backColor() const { return m_backColor; }
    void setBackColor(std::uint32_t colour) { setColours(colour, m_foreColor); }
    std::uint32_t foreColor() const { return m_foreColor; }
    void setForeColor(std::uint32_t colour) { setColours(m_backColor, colour); }
    // Both colours at once, with one palette change. Colours a setter already gave are kept as
    // they are: rebuilding the same palette costs much and shows nothing new.
    void setColours(std::uint32_t back, std::uint32_t fore) {
        if (m_coloursSet && back == m_backColor && fore == m_foreColor) {
            return;
        }
        m_backColor = back;
        m_foreColor = fore;
        applyColours();
        m_coloursSet = true;
    }

    QString fontName() const { return Base::font().family(); }
    void setFontName(const QString& name) {
        updateFont([&](QFont& f) { f.setFamily(name); });
    }
    double fontSize() const { return Base::font().pointSizeF(); }
    void setFontSize(double points) {
        updateFont([&](QFont& f) { f.setPointSizeF(points); });
    }
    bool fontBold() const { return Base::font().bold(); }
    void setFontBold(bool on) {
        updateFont([&](QFont& f) { f.setBold(on); });
    }
    bool fontItalic() const { return Base::font().italic(); }
    void setFontItalic(bool on) {
        updateFont([&](QFont& f) { f.setItalic(on); });
    }
    bool fontUnderline() const { return Base::font().underline(); }
    void setFontUnderline(bool on) {
        updateFont([&](QFont& f) { f.setUnderline(on); });
    }
    void setFontAll(const QString& name, double points, bool bold = false) {
        updateFont([&](QFont& f) {
            f.setFamily(name);
            f.setPointSizeF(points);
            f.setBold(bold);
        });
    }

    QString tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

protected:
    // Controls that paint themselves read the colours; the rest get them through the palette.
    virtual void applyColours() {
        applyPalette();
        Base::setAutoFillBackground(true);
    }
    // The colours in the palette, which the control's children inherit too.
    void applyPalette() {
        const QPalette built = controlPalette(Base::palette(), m_backColor, m_foreColor);
        // Qt resolves a palette against the window's before it finds that nothing changed: a
        // colour code of the same shade as the one shown would pay that for every control.
        if (!samePalette(built, Base::palette())) {
            Base::setPalette(built);
        }
    }

private:
    template <class F>
    void updateFont(F change) {
        QFont f = Base::font();
        change(f);
        Base::setFont(f);
    }

    std::uint32_t m_backColor = syscolor::kButtonFace;
    std::uint32_t m_foreColor = syscolor::kButtonText;
    // False until a colour setter has run: a control's first setting always applies.
    bool m_coloursSet = false;
    QString m_tag;
};

}  // namespace platform
