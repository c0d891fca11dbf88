#include "LastFrame.h"

#include "Displays.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

// Qt's Wayland client before 6.5 frees a window's pending frame callback twice when the window
// hides just as the compositor answers that frame: the answer is handled in a thread of its own,
// which frees the callback without the lock that hiding takes, and libwayland aborts the process
// ("wl_proxy_unref: Assertion `proxy->refcount > 0' failed"). A window hides when it closes, and a
// message box when it is answered, both right after a key or click has repainted them, so the
// answer to that frame is often on its way. Qt 6.5 took the lock in both places.
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)

namespace {

// Long enough for any compositor that shows the window; Qt itself treats a window whose frame
// goes unanswered this long as no longer shown.
constexpr int unansweredFrameMilliseconds = 100;

// A request for an update of the window is delivered only once the answer to its last frame has
// been handled (at once when none is pending). The request is the watch's own: it is kept from the
// window, which would repaint itself whole for it and so send a new frame. A widget of the window
// that paints after the answer does send one, whose answer is to be awaited in turn.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget* window, QEventLoop& loop) : window_(window), loop_(loop) {}

    bool answered = false;
    bool paintedSince = false;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest && object == window_->windowHandle()) {
            answered = true;
            paintedSince = false;
            loop_.quit();
            return true;
        } else if (event->type() == QEvent::Paint && answered && object->isWidgetType() &&
                   static_cast<QWidget*>(object)->window() == window_) {
            paintedSince = true;
        }
        return false;
    }

private:
    QWidget* window_;
    QEventLoop& loop_;
};

// Waits for the window's next update request, or for as long as a compositor may take to answer;
// true when the window is left with no frame unanswered.
bool lastFrameAnswered(QWidget* window) {
    QEventLoop loop;
    FrameWatch watch(window, loop);
    qApp->installEventFilter(&watch);
    QTimer::singleShot(unansweredFrameMilliseconds, &loop, &QEventLoop::quit);
    window->windowHandle()->requestUpdate();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    qApp->removeEventFilter(&watch);
    return watch.answered && !watch.paintedSince;
}

} // namespace

void LetTheLastFrameLand(QWidget* window) {
    if (const auto display = ToolkitDisplay();
        !display || display->kind != DisplayServer::Kind::Wayland) {
        return;
    }
    const QWindow* handle = window->windowHandle();
    if (handle == nullptr || !handle->isExposed()) {
        return;
    }
    // Two answers in a row with nothing painted between: the first may be given on the strength of
    // an earlier frame's answer that Qt had queued before the last frame went out. A few tries at
    // most, for a window that keeps painting.
    int cleanAnswers = 0;
    for (int attempt = 0; attempt < 6 && cleanAnswers < 2; ++attempt) {
        cleanAnswers = lastFrameAnswered(window) ? cleanAnswers + 1 : 0;
    }
}

#else

void LetTheLastFrameLand(QWidget*) {}

#endif
