// LazyWindow: one window slot of the composition root: the window is made by its factory on first use and
// unloaded (deleted) on request, so the next use makes a fresh one, as the design's load/unload does.
#pragma once

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <vector>

namespace velto {

template <typename W> class LazyWindow {
public:
    using Factory = std::function<W*()>;

    LazyWindow() = default;
    explicit LazyWindow(Factory factory) : factory_(std::move(factory)) {}
    // Windows still waiting for their deferred deletion go now, while what they refer to still exists.
    ~LazyWindow() {
        for (const QPointer<W>& w : retired_)
            delete w.data();
        delete window_.data();
    }
    LazyWindow(const LazyWindow&) = delete;
    LazyWindow& operator=(const LazyWindow&) = delete;

    void setFactory(Factory factory) { factory_ = std::move(factory); }
    bool hasFactory() const { return bool(factory_); }

    // The loaded window, nullptr when it is not loaded.
    W* get() const { return window_.data(); }
    bool isLoaded() const { return !window_.isNull(); }
    // The loaded window, made now when needed; nullptr only when there is no factory (or it made none).
    W* ensure() {
        if (!window_ && factory_)
            window_ = factory_();
        return window_.data();
    }
    // Hides and deletes the window at the next return to the event loop (it may be unloading from inside one
    // of its own handlers); the slot is empty at once, so the next ensure() makes a new one.
    void unload() {
        if (W* w = window_.data()) {
            window_.clear();
            w->hide();
            w->deleteLater();
            retired_.erase(std::remove_if(retired_.begin(), retired_.end(),
                                          [](const QPointer<W>& p) { return p.isNull(); }),
                           retired_.end());
            retired_.push_back(w);
        }
    }

private:
    Factory factory_;
    QPointer<W> window_;
    std::vector<QPointer<W>> retired_;
};

} // namespace velto
