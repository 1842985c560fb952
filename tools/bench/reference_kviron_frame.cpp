// The questionnaire's first frame written directly against Qt: the start window with its
// title picture, its three buttons in URW Bookman Demi Italic, its icon and its pointer.

#include <QApplication>
#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

namespace {

QFont bookman(double points, bool italic)
{
    QFont font(QStringLiteral("URW Bookman"));
    font.setPointSizeF(points);
    font.setWeight(QFont::DemiBold);
    font.setItalic(italic);
    return font;
}

QPushButton* button(QWidget& window, const QString& text, QRect place, const QFont& font)
{
    auto* created = new QPushButton(text, &window);
    created->setGeometry(place);
    created->setFont(font);
    return created;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Тест-Квирон"));
    window.setWindowIcon(QIcon(QStringLiteral(":/reference/eye.ico")));
    window.setGeometry(72, 121, 439, 261);
    window.setFixedSize(439, 261);

    auto* title = new QLabel(&window);
    title->setPixmap(QPixmap(QStringLiteral(":/reference/title.bmp")));
    title->setGeometry(0, 0, 321, 241);

    const QCursor hand(QPixmap(QStringLiteral(":/reference/hand.cur")));
    button(window, QStringLiteral("Начать"), {328, 8, 105, 81}, bookman(14.25, true))->setCursor(hand);
    button(window, QStringLiteral("Немного о\nквиронике"), {328, 112, 105, 81}, bookman(9.75, true))->setCursor(hand);
    button(window, QStringLiteral("Выйти"), {336, 216, 97, 25}, bookman(12, true));

    window.show();
    return application.exec();
}
