#pragma once

// The rows of the parameter window's pages: controls placed left to right in a page or in a
// captioned frame, a new row where the next one would pass the right edge.
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "platform/Controls.h"

class Form10;

namespace settings::pageflow {

constexpr int kGap = 120;
constexpr int kCaptionTop = 240;
constexpr int kBoxWidth = 6800;
constexpr int kPageWidth = 14100;
constexpr int kWideLabel = 3000;

int textWidth(const QWidget* w, const QString& text);

// Places widgets left to right in a container, starting a new row where the next one would
// pass the right edge, and reports the extent it used.
class Flow {
public:
    Flow(QWidget* container, int left, int top, int maxWidth)
        : m_container(container), m_left(left), m_x(left), m_y(top), m_maxRight(left + maxWidth) {}

    void add(QWidget* w, QSize size = {});
    void wrap();
    int right() const { return m_right; }
    int bottom() const { return m_y + m_rowHeight; }

private:
    QWidget* m_container;
    int m_left;
    int m_x;
    int m_y;
    int m_maxRight;
    int m_right = 0;
    int m_rowHeight = 0;
};

template <class T>
std::vector<QWidget*> options(const platform::ControlArray<T>& array) {
    std::vector<QWidget*> result;
    for (const auto& entry : array) {
        result.push_back(entry.second);
    }
    return result;
}

template <class T>
void captionOptions(const platform::ControlArray<T>& options, const QStringList& captions) {
    for (int i = 0; i < captions.size(); ++i) {
        if (T* option = options.at(i)) {
            option->setCaption(captions.at(i));
        }
    }
}

// The pages and frames of one parameter window. A null entry of the contents starts a new row.
class Pages {
public:
    explicit Pages(Form10& window) : m_window(window) {}

    // A frame made only to hold a group or to caption a box; it belongs to the window too.
    platform::Frame* frame() const;
    // The contents in rows inside the holder (a new frame without one), sized to them.
    platform::Frame* group(const QString& caption, const std::vector<QWidget*>& contents,
                           platform::Frame* holder = nullptr, int maxWidth = kBoxWidth) const;
    // The contents in rows on the tab's page; the bottom they reach.
    int page(int tab, const std::vector<QWidget*>& contents, int top = kGap) const;

private:
    Form10& m_window;
};

}  // namespace settings::pageflow
