#include "reference_task_switch.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int CellWidth = 18;

} // namespace

void ReferenceTaskCanvas::showTask(const ReferenceTask& task)
{
    m_prompt = task.prompt;
    m_below = task.below;
    update();
}

void ReferenceTaskCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect text = rect().adjusted(20, 20, -20, 0);
    painter.drawText(text, Qt::AlignHCenter | Qt::TextWordWrap, m_prompt);
    painter.drawText(text.adjusted(0, 0, 0, -30), Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine,
                     QStringLiteral("Индикатор прошедшего времени..."));
    text.setTop(text.top() + 80);
    painter.drawText(text, Qt::AlignHCenter | Qt::TextWordWrap, m_below);
}

// The main window's client area holds the time bar in its frame, which stay from task to task.
ReferenceTaskScreen::ReferenceTaskScreen()
{
    m_main.setFixedSize(294, 416);
    auto* frame = new QGroupBox(&m_main);
    frame->setGeometry(0, m_main.height() - 60, m_main.width(), 60);
    auto* timeBar = new QProgressBar(&m_main);
    timeBar->setRange(0, 120);
    timeBar->setTextVisible(false);
    timeBar->setGeometry(0, m_main.height() - 25, m_main.width(), 25);
    m_main.show();
    QCoreApplication::processEvents();
}

void ReferenceTaskScreen::switchTo(const ReferenceTask& task)
{
    clear();
    build(task);
    QCoreApplication::processEvents();
}

void ReferenceTaskScreen::clear()
{
    m_pictureWindow.reset();
    m_controls.clear();
}

void ReferenceTaskScreen::build(const ReferenceTask& task)
{
    auto add = [this](QWidget* control, int x, int y, int width, int height) {
        control->setGeometry(x, y, width, height);
        control->show();
        m_controls.emplace_back(control);
    };
    auto* ok = new QPushButton(QStringLiteral("OK"), &m_main);
    ok->setDefault(true);
    add(ok, 123, 303, 55, 30);
    add(new QPushButton(QStringLiteral("----->"), &m_main), 215, 313, 75, 30);
    add(new QPushButton(QStringLiteral("<-----"), &m_main), 3, 313, 75, 30);
    m_main.setWindowTitle(QStringLiteral("IQ: Задание 1 из 40   (осталось 40)"));

    if (!task.picture.isEmpty()) {
        // The picture is decoded afresh, as the program loads it from its resources;
        // QPixmap's own loading would take it from the pixmap cache.
        const QPixmap picture = QPixmap::fromImage(QImage(task.picture));
        m_pictureWindow = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
        auto* label = new QLabel(m_pictureWindow.get());
        label->setPixmap(picture);
        label->setGeometry(10, 10, picture.width(), picture.height());
        m_pictureWindow->setFixedSize(picture.width() + 20, picture.height() + 20);
        m_pictureWindow->show();
    }
    for (int k = 0; k < task.choices; ++k) {
        const bool numbered = !task.picture.isEmpty();
        const QString text = numbered ? QString::number(k + 1) : QStringLiteral("слово");
        add(new QRadioButton(text, &m_main), numbered ? 140 : 110, 140 + 20 * k, numbered ? 40 : 200, 15);
    }
    if (task.fieldCells > 0) {
        const int width = CellWidth * task.fieldCells;
        add(new QLineEdit(&m_main), (m_main.width() - width) / 2, 220, width, 20);
    }
    m_main.showTask(task);
}
