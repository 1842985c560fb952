#pragma once

#include <QPushButton>

#include <optional>

class QPainter;

namespace forms {

// A push button whose caption wraps at word boundaries, centred on its face, and whose
// face may have a colour of its own.
class ButtonWidget : public QPushButton {
public:
    explicit ButtonWidget(QWidget* parent = nullptr);

    void setFaceColor(std::optional<QColor> color);
    // The rectangle that the caption is wrapped and centred in.
    QRect captionRect() const;
    // Where the caption's lines lie in it.
    QRect captionBounds() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter presses the focused button, as Space does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Where the focus rectangle of a face in a colour of its own lies.
    QRect focusRect() const;
    void paintStyled();
    void paintFlat();
    void drawCaption(QPainter& painter) const;

    std::optional<QColor> m_faceColor;
};

} // namespace forms
