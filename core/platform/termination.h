// TerminationWatcher: turns SIGTERM and SIGINT into a clean quit of the event loop, so windows close,
// engines stop and settings are written as on a normal exit. A second signal while quitting ends the
// process the usual way (the handlers reset after the first).
//
// Only one watcher may exist at a time (a signal handler can reach nothing but process-wide state).
#pragma once

#include <QObject>

class QSocketNotifier;

namespace velto {

class TerminationWatcher : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; quitApplication: call QCoreApplication::quit() when a signal arrives.
    explicit TerminationWatcher(bool quitApplication = true, QObject* parent = nullptr);
    ~TerminationWatcher() override; // restores the handlers that were there before

    bool isInstalled() const { return notifier_ != nullptr; }

signals:
    void terminationRequested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier* notifier_ = nullptr;
    bool quitApplication_;
};

} // namespace velto
