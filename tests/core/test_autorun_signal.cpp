#include "core/platform/autorun_signal.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <optional>

using namespace velto;

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, false, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

} // namespace

// The X11 half runs against an X server of the test's own (Xvfb on a free display), whatever platform the
// test's own Qt runs on; the program side of the signal is the clipboard.
class TestAutorunSignal : public QObject {
    Q_OBJECT
    QProcess xvfb_;
    QByteArray display_;
    xcb_connection_t* receiver_ = nullptr; // owns the windows and receives the message
    xcb_connection_t* sender_ = nullptr;
    std::optional<xcb_client_message_event_t> message_;
    QList<xcb_window_t> windows_; // made by the current case, newest first

    xcb_window_t createWindow(xcb_window_t parent, const QByteArray& title, bool netWmName) {
        const xcb_window_t w = xcb_generate_id(receiver_);
        xcb_create_window(receiver_, XCB_COPY_FROM_PARENT, w, parent, 0, 0, 50, 50, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        if (!title.isEmpty()) {
            const xcb_atom_t property =
                netWmName ? atom(receiver_, "_NET_WM_NAME") : xcb_atom_t(XCB_ATOM_WM_NAME);
            const xcb_atom_t type = netWmName ? atom(receiver_, "UTF8_STRING") : xcb_atom_t(XCB_ATOM_STRING);
            xcb_change_property(receiver_, XCB_PROP_MODE_REPLACE, w, property, type, 8, title.size(),
                                title.constData());
        }
        xcb_map_window(receiver_, w);
        xcb_flush(receiver_);
        windows_.prepend(w);
        return w;
    }

    // Round trip on the receiver so the server has seen every request before the sender looks.
    void syncReceiver() {
        std::free(xcb_get_input_focus_reply(receiver_, xcb_get_input_focus(receiver_), nullptr));
    }

    // Keeps the first client message that arrived; safe to ask repeatedly (QTRY_VERIFY does).
    bool messageArrived() {
        while (!message_) {
            xcb_generic_event_t* event = xcb_poll_for_event(receiver_);
            if (!event)
                break;
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE)
                message_ = *reinterpret_cast<xcb_client_message_event_t*>(event);
            std::free(event);
        }
        return message_.has_value();
    }

private slots:
    void initTestCase() {
        const QString program = QStandardPaths::findExecutable("Xvfb");
        if (program.isEmpty())
            return; // the X11 cases skip themselves
        xvfb_.start(program, {"-displayfd", "1", "-screen", "0", "320x240x24", "-nolisten", "tcp"});
        QVERIFY(xvfb_.waitForStarted(10000));
        while (!xvfb_.canReadLine() && xvfb_.waitForReadyRead(10000)) {
        }
        display_ = ":" + xvfb_.readLine().trimmed();
        QVERIFY(display_.size() > 1);
        receiver_ = xcb_connect(display_.constData(), nullptr);
        sender_ = xcb_connect(display_.constData(), nullptr);
        QVERIFY(!xcb_connection_has_error(receiver_) && !xcb_connection_has_error(sender_));
    }

    void messageReachesTheAutorunWindow_data() {
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<bool>("netWmName");
        QTest::addColumn<bool>("framed"); // inside a window manager's frame
        QTest::newRow("WM_NAME") << QByteArray("Autorun") << false << false;
        QTest::newRow("_NET_WM_NAME, other case") << QByteArray("AUTORUN") << true << false;
        QTest::newRow("inside a frame") << QByteArray("Autorun") << true << true;
    }
    void messageReachesTheAutorunWindow() {
        if (!receiver_)
            QSKIP("no Xvfb");
        QFETCH(QByteArray, title);
        QFETCH(bool, netWmName);
        QFETCH(bool, framed);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(receiver_)).data->root;
        createWindow(root, "Autorun helper", false); // a title that only begins alike
        const xcb_window_t frame = framed ? createWindow(root, "", false) : root;
        const xcb_window_t target = createWindow(frame, title, netWmName);
        syncReceiver();

        message_.reset();
        QCOMPARE(signalAutorunWindow(sender_), target);
        QTRY_VERIFY(messageArrived());
        const xcb_client_message_event_t* message = &*message_;
        QCOMPARE(message->window, target);
        QCOMPARE(int(message->format), 32);
        QCOMPARE(message->type, atom(receiver_, "_VELTO_WINDOW_MESSAGE"));
        QCOMPARE(message->data.data32[0], autorunCloseMessage);
        QCOMPARE(message->data.data32[1], 0u);
        QCOMPARE(message->data.data32[2], 0u);
    }

    void noAutorunWindowSendsNothing() {
        if (!receiver_)
            QSKIP("no Xvfb");
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(receiver_)).data->root;
        createWindow(root, "Autorun2", true);
        syncReceiver();
        QCOMPARE(signalAutorunWindow(sender_), 0u);
        QCOMPARE(signalAutorunWindow(nullptr), 0u);
    }

    // Off X11 (this test's own Qt runs offscreen) only the clipboard is set.
    void clipboardGetsOne() {
        QGuiApplication::clipboard()->setText("something the user copied");
        sendAutorunCloseSignal();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("1"));
    }

    // When this test itself runs on X11 (QT_QPA_PLATFORM=xcb), the signal goes out on Qt's own connection.
    void sentThroughQtsConnectionOnX11() {
        if (QGuiApplication::platformName() != "xcb")
            QSKIP("Qt runs off X11 here");
        xcb_connection_t* own = xcb_connect(nullptr, nullptr); // the display Qt uses
        QVERIFY(!xcb_connection_has_error(own));
        std::swap(receiver_, own);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(receiver_)).data->root;
        const xcb_window_t target = createWindow(root, "Autorun", true);
        syncReceiver();
        message_.reset();
        sendAutorunCloseSignal();
        const bool arrived = QTest::qWaitFor([&] { return messageArrived(); });
        cleanup();
        std::swap(receiver_, own);
        xcb_disconnect(own);
        QVERIFY(arrived);
        QCOMPARE(message_->window, target);
        QCOMPARE(message_->data.data32[0], autorunCloseMessage);
    }

    // Every case starts on an empty screen, also after a failed one.
    void cleanup() {
        for (const xcb_window_t w : std::as_const(windows_))
            xcb_destroy_window(receiver_, w);
        windows_.clear();
        if (receiver_)
            syncReceiver();
    }

    void cleanupTestCase() {
        if (sender_)
            xcb_disconnect(sender_);
        if (receiver_)
            xcb_disconnect(receiver_);
        if (xvfb_.state() != QProcess::NotRunning) {
            xvfb_.terminate();
            xvfb_.waitForFinished(5000);
        }
    }
};

QTEST_MAIN(TestAutorunSignal)
#include "test_autorun_signal.moc"
