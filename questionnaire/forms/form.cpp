#include "forms/form.h"

#include "forms/control.h"
#include "forms/dispatch.h"
#include "forms/end.h"
#include "forms/form_widget.h"
#include "forms/picture_data.h"
#include "forms/qt_color.h"
#include "forms/twips.h"

#include <QIcon>
#include <QPixmap>

#include <algorithm>

namespace forms {

namespace {

std::vector<const Form*>& allForms()
{
    static std::vector<const Form*> forms;
    return forms;
}

} // namespace

Form::Form()
    : Caption([this] { return m_widget->windowTitle().toStdString(); },
              [this](const std::string& text) { m_widget->setWindowTitle(QString::fromStdString(text)); }),
      Icon([this] { return m_icon; },
           [this](const Picture& icon) {
               m_icon = icon;
               m_widget->setWindowIcon(icon.isNull() ? QIcon() : QIcon(QPixmap::fromImage(icon.data()->image())));
           }),
      BackColor([this] { return m_backColor; },
                [this](OLE_COLOR color) {
                    m_backColor = color;
                    setPaletteColor(*m_widget, QPalette::Window, color);
                }),
      ClientLeft([this] { return m_clientLeft; }, [this](int twips) { m_clientLeft = twips; place(); }),
      ClientTop([this] { return m_clientTop; }, [this](int twips) { m_clientTop = twips; place(); }),
      ClientWidth([this] { return m_clientWidth; }, [this](int twips) { m_clientWidth = twips; place(); }),
      ClientHeight([this] { return m_clientHeight; }, [this](int twips) { m_clientHeight = twips; place(); }),
      m_widget(new FormWidget(*this))
{
    BackColor = m_backColor;
    allForms().push_back(this);
}

Form::~Form()
{
    std::erase(allForms(), this);
    // Controls, members of the derived form, are gone by now; the window goes last.
    delete m_widget;
}

void Form::Show()
{
    if (!m_loaded) {
        m_loaded = true;
        runHandler(*this, [this] { Form_Load(); });
        focusFirstControl();
    }
    m_widget->show();
}

void Form::Hide()
{
    m_widget->hide();
}

QWidget* Form::widget() const
{
    return m_widget;
}

void Form::add(Control& control)
{
    m_controls.push_back(&control);
}

void Form::remove(Control& control)
{
    std::erase(m_controls, &control);
}

std::vector<const Control*> Form::tabOrder() const
{
    std::vector<const Control*> order;
    for (const Control* control : m_controls) {
        if (control->widget()->focusPolicy() & Qt::TabFocus)
            order.push_back(control);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->TabIndex.value() < b->TabIndex.value(); });
    return order;
}

void Form::arrangeTabOrder()
{
    const std::vector<const Control*> order = tabOrder();
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->widget(), order[i]->widget());
}

void Form::focusFirstControl()
{
    for (const Control* control : tabOrder()) {
        if (control->Visible.value() && control->widget()->isEnabled()) {
            control->widget()->setFocus();
            return;
        }
    }
}

void Form::place()
{
    const QSize size(twipsToPixels(m_clientWidth), twipsToPixels(m_clientHeight));
    m_widget->setGeometry(QRect(QPoint(twipsToPixels(m_clientLeft), twipsToPixels(m_clientTop)), size));
    m_widget->setFixedSize(size);
}

void Form::closedByUser()
{
    const bool anotherShown = std::any_of(allForms().begin(), allForms().end(), [this](const Form* form) {
        return form != this && form->widget()->isVisible();
    });
    if (!anotherShown)
        runHandler(*this, [] { End(); });
}

} // namespace forms
