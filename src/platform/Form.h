#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

#include "platform/Clock.h"

namespace platform {

class Label;

// A top-level window of the program. It is made and loaded the first time code touches it
// (through a FormRef), unloaded and released by unload(), after which the next touch makes a
// fresh one.
class Form : public QWidget {
    Q_OBJECT
public:
    enum UnloadMode { FromControlMenu = 0, FromCode = 1, FromAppWindows = 2 };
    enum Pointer { DefaultPointer = 0, Hourglass = 11 };

    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Shows the window; modal shows return when the window is hidden, closed or unloaded.
    void showForm(bool modal = false);
    void hideForm();
    // Runs the unload handlers; true when the window was released.
    bool unload(UnloadMode mode = FromCode);
    bool isReleased() const { return m_released; }
    bool isLoading() const { return m_loading; }
    bool isModalShown() const { return m_modalDepth > 0; }

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& text) { setWindowTitle(text); }

    // Geometry of the outer window in twips.
    int leftTwips() const;
    int topTwips() const;
    int widthTwips() const;
    int heightTwips() const;
    void setLeftTwips(int twips);
    void setTopTwips(int twips);
    void setWidthTwips(int twips);
    void setHeightTwips(int twips);
    void moveTwips(int leftTwips, int topTwips);
    void resizeTwips(int widthTwips, int heightTwips);
    // The design size of the client area in twips.
    void setClientSize(int widthTwips, int heightTwips);
    // Centres the window on the screen by integer halving of the twip differences.
    void centre();
    // The room the window's screen leaves to windows (its panels and docks taken off), in twips.
    QRect screenRoomTwips() const;
    // Moves the window's frame to the place given, kept whole inside that room; a frame larger
    // than the room keeps its left and top edges on it.
    void moveTwipsWithinScreen(int leftTwips, int topTwips);

    int mousePointer() const { return m_pointer; }
    void setMousePointer(int pointer);
    void setKeepOnTop(bool on);

    // Runs the load handler once; FormRef calls it right after making the window.
    void load();
    // Right after the window's first showing, the captions of its hidden controls are drawn
    // ahead of their first paints (PaintWarmUp.h).
    void warmHiddenCaptionsAtFirstShowing();

signals:
    void hidden();

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Resize() {}
    virtual void Form_QueryUnload(int& /*cancel*/, int /*mode*/) {}
    virtual void Form_Unload(int& /*cancel*/) {}

    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    // Captions the window writes into its labels later whatever it shows, drawn ahead with those
    // of its hidden controls (warmHiddenCaptionsInSteps).
    virtual std::vector<std::pair<Label*, QString>> captionsToCome() { return {}; }

private:
    bool m_released = false;
    bool m_loading = false;
    bool m_loaded = false;
    bool m_active = false;
    int m_modalDepth = 0;
    int m_pointer = DefaultPointer;
    bool m_warmUpPending = false;
};

// Keeps a window above the others (or not) without hiding it, so a modal show goes on.
void keepOnTop(QWidget& window, bool on);

namespace forms {
// Every window that is loaded now, in the order they were made.
std::vector<Form*> loaded();
// Unloads every loaded window (shutdown); windows that refuse stay loaded.
void unloadAll();
// Pumps events until the condition is false; every turn is one DoEvents().
template <class Cond>
void waitWhile(Cond cond) {
    while (cond()) {
        DoEvents();
    }
}
}  // namespace forms

// Holds the single instance of a window class and makes it on first touch.
template <class T>
class FormRef {
public:
    T& get() {
        if (!m_instance || m_instance->isReleased()) {
            m_instance = new T();
            m_instance->load();
        }
        return *m_instance;
    }
    T& operator()() { return get(); }
    T* operator->() { return &get(); }
    // Whether the window is loaded now, without loading it.
    bool isLoaded() const { return m_instance && !m_instance->isReleased(); }

private:
    QPointer<T> m_instance;
};

}  // namespace platform

// Declares the program-wide accessor of a window class: Forms::Name() makes and loads the window
// on first touch; Forms::Name_Loaded() tells whether it is loaded without loading it.
#define PEDION_DECLARE_FORM(Name) \
    class Name;                   \
    namespace Forms {             \
    ::Name& Name();               \
    bool Name##_Loaded();         \
    }

#define PEDION_DEFINE_FORM(Name)              \
    namespace Forms {                         \
    namespace {                               \
    platform::FormRef<::Name>& Name##_Ref() { \
        static platform::FormRef<::Name> ref; \
        return ref;                           \
    }                                         \
    }                                         \
    ::Name& Name() {                          \
        return Name##_Ref().get();            \
    }                                         \
    bool Name##_Loaded() {                    \
        return Name##_Ref().isLoaded();       \
    }                                         \
    }
