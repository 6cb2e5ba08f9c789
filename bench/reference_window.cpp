// Reference for startup_memory.py: the least a Qt Widgets program does to show a window with
// text in it, as the program's does: a menu bar with three menus, a label and one input field.
// Optional arguments: width and height, so the window can match the program's.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QString>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Reference Window"));
    for (const char* title : {"Application", "Edit", "Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(new QLabel(QStringLiteral("E-mail address")));
    layout->addWidget(new QLineEdit);
    layout->addStretch();
    window.setCentralWidget(content);
    if (argc == 3) window.resize(QString::fromLocal8Bit(argv[1]).toInt(), QString::fromLocal8Bit(argv[2]).toInt());
    window.show();
    return app.exec();
}
