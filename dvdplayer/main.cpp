// dvdplayer: DVD-Video with disc-menu navigation through the skinned main window.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("dvdplayer");
    QLabel placeholder("Velto DVD");
    placeholder.show();
    return app.exec();
}
