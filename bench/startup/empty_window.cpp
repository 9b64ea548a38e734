// The yardstick for tillora's start-up: the smallest Qt Widgets program that shows a window and
// quits once it has painted for the first time, as `tillora --quit-after-show` does.
#include <QApplication>
#include <QWidget>

namespace {
class NachErstemBild : public QObject {
public:
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint)
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return false;
    }
};
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(794, 533);
    NachErstemBild beenden;
    window.installEventFilter(&beenden);
    window.show();
    return QApplication::exec();
}
