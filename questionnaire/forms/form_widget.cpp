#include "forms/form_widget.h"

#include "forms/accessibility.h"
#include "forms/form.h"
#include "forms/qt_appearance.h"

#include <QCloseEvent>

namespace forms {

FormWidget::FormWidget(Form& form)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      m_form(form)
{
    setAutoFillBackground(true);
    wearSystemLook(*this);
}

void FormWidget::closeEvent(QCloseEvent* event)
{
    event->accept();
    m_form.closedByUser();
}

void FormWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        windowActivated(this);
}

} // namespace forms
