#pragma once

#include "forms/auto_form.h"
#include "forms/command_button.h"
#include "forms/form.h"
#include "forms/picture_box.h"

// The start window: the title picture, the introduction picture in its place once asked
// for, and the buttons that open the questionnaire and end the program.
class Form1 : public forms::Form {
public:
    Form1();

    // Each control lies above those declared before it.
    forms::PictureBox Picture1{*this};
    forms::PictureBox Picture2{*this};
    forms::CommandButton Command1{*this};
    forms::CommandButton Command2{*this};
    forms::CommandButton Command3{*this};

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
};

// The form's one instance bears the form's name, as the program refers to it.
extern forms::AutoForm<Form1> Form1;
