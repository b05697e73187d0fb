#include "core/windows/topmost.h"

#include <QWidget>
#include <QWindow>

namespace velto {

void setTopmost(QWidget* window, bool on) {
    if (!window)
        return;
    const Qt::WindowFlags flags = window->windowFlags().setFlag(Qt::WindowStaysOnTopHint, on);
    if (flags == window->windowFlags())
        return;
    // QWidget::setWindowFlags re-creates (and hides) a shown window; telling the existing native window
    // keeps its place, size and visibility.
    if (QWindow* handle = window->windowHandle()) {
        window->overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        window->setWindowFlags(flags);
    }
}

bool isTopmost(const QWidget* window) {
    return window && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

} // namespace velto
