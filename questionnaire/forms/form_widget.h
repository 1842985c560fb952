#pragma once

#include <QWidget>

namespace forms {

class Form;

// The window of a form: a fixed-size top-level window that tells its form when the
// user closes it.
class FormWidget : public QWidget {
public:
    explicit FormWidget(Form& form);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Form& m_form;
};

} // namespace forms
