// skinplayer: files, audio CDs and video CDs through the skinned control window.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("skinplayer");
    QLabel placeholder("Velto Quorin");
    placeholder.show();
    return app.exec();
}
