// The yardstick for tillora's start-up: the smallest Qt Widgets program that shows a window and
// quits once it is shown, the same way `tillora --quit-after-show` does.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(794, 533);
    window.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
