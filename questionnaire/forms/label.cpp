#include "forms/label.h"

#include "forms/qt_color.h"

#include <QWidget>

#include <functional>

namespace forms {

namespace {

class LabelWidget : public QWidget {
public:
    explicit LabelWidget(std::function<void()> doubleClicked) : m_doubleClicked(std::move(doubleClicked))
    {
        setFocusPolicy(Qt::NoFocus);
        setAutoFillBackground(true);
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override { m_doubleClicked(); }

private:
    std::function<void()> m_doubleClicked;
};

} // namespace

Label::Label(Form& form)
    : Control(form, new LabelWidget([this] { DblClick.raise(); }), vbButtonFace), DblClick(form)
{
    applyBackColor(BackColor);
}

void Label::applyBackColor(OLE_COLOR color)
{
    setPaletteColor(*widget(), QPalette::Window, color);
}

} // namespace forms
