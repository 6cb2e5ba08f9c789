// Baseline for startup_memory.py: the least a Qt Widgets program does to show a main window.
// Optional arguments: width and height, so the window can match the program's.
#include <QApplication>
#include <QMainWindow>
#include <QString>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Window"));
    if (argc == 3) window.resize(QString::fromLocal8Bit(argv[1]).toInt(), QString::fromLocal8Bit(argv[2]).toInt());
    window.show();
    return app.exec();
}
