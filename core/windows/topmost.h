// Keeping a top-level window above all ordinary windows, without moving, resizing or hiding it.
#pragma once

class QWidget;

namespace velto {

void setTopmost(QWidget* window, bool on);
bool isTopmost(const QWidget* window);

} // namespace velto
