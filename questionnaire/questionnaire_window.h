#pragma once

#include "outcomes.h"

#include "forms/auto_form.h"
#include "forms/command_button.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/text_box.h"

#include <array>
#include <string>

// The questionnaire window: two statement buttons through which the user walks the
// statement tree, the box that shows the description of the type found, the exit
// button and the spot that shows the credit.
class Form2 : public forms::Form {
public:
    Form2();

    // Each control lies above those declared before it; the label lies on the window
    // surface, under all of them.
    forms::Label Label1{*this};
    forms::CommandButton exite{*this};
    forms::CommandButton v1{*this};
    forms::CommandButton v2{*this};
    forms::TextBox Text1{*this};

    // Statement 1 to statement 30; node k shows statements 2k-1 and 2k.
    std::array<std::string, 30> statements;
    std::string descfile;

    void Form_Load() override;
    void v1_Click();
    void v2_Click();
    void exite_Click();
    void Label1_DblClick();
    void openf();

private:
    const std::string& statement(int number) const;
    void reach(const Outcome& outcome);
};

// The form's one instance bears the form's name, as the program refers to it.
extern forms::AutoForm<Form2> Form2;
