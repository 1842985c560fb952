#pragma once

// The task switch of the intelligence test written directly against Qt, the reference
// that the program's switch is compared with: the same controls at the same places,
// destroyed and created afresh, and the same paint.

#include <QPaintEvent>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

struct ReferenceTask {
    // What the main window draws: the prompt, and under it the task's text or the pointer
    // to its picture, or nothing.
    QString prompt;
    QString below;
    // The task's picture as a Qt resource, empty when it has none.
    QString picture;
    // Choices are numbered when there is a picture and words when there is not.
    int choices = 0;
    // Cells of the answer field; 0 when the task is answered by a choice.
    int fieldCells = 0;
};

// The main window's client area, which draws the texts of the task shown.
class ReferenceTaskCanvas : public QWidget {
public:
    void showTask(const ReferenceTask& task);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_prompt;
    QString m_below;
};

class ReferenceTaskScreen {
public:
    ReferenceTaskScreen();

    // Destroys the controls of the task shown, creates those of the next and paints.
    void switchTo(const ReferenceTask& task);

private:
    void clear();
    void build(const ReferenceTask& task);

    ReferenceTaskCanvas m_main;
    std::vector<std::unique_ptr<QWidget>> m_controls;
    std::unique_ptr<QWidget> m_pictureWindow;
};
