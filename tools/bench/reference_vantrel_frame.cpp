// The intelligence test's first frame written directly against Qt: the main window with
// its menu bar and the start picture on a button, and its icon.

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Vantrel"));
    window.setWindowIcon(QIcon(QStringLiteral(":/reference/IconIQ.ico")));
    window.setFixedSize(294, 435);

    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&Файл"));
    file->addAction(QStringLiteral("&Начать тест"));
    file->addSeparator();
    file->addAction(QStringLiteral("В&ыход"))->setShortcut(QKeySequence(QStringLiteral("Alt+X")));
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Справка"));
    help->addAction(QStringLiteral("&Помощь..."))->setShortcut(QKeySequence(Qt::Key_F1));
    help->addAction(QStringLiteral("Об &авторе"));
    help->addAction(QStringLiteral("&О программе"));

    auto* client = new QWidget;
    window.setCentralWidget(client);
    auto* start = new QPushButton(client);
    const QPixmap picture(QStringLiteral(":/reference/bitmapbegin.bmp"));
    start->setIcon(picture);
    start->setIconSize(picture.size());
    start->setGeometry(40, 80, 210, 150);

    window.show();
    return application.exec();
}
