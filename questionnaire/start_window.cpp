#include "start_window.h"

#include "project.h"
#include "questionnaire_window.h"

#include "art/introduction_text.h"
#include "forms/end.h"

forms::AutoForm<class Form1> Form1;

Form1::Form1()
{
    Caption = "Тест-Квирон";
    BackColor = forms::vbButtonFace;
    Icon = forms::LoadResPicture("eye.ico");
    ClientLeft = 1080;
    ClientTop = 1815;
    ClientWidth = 6585;
    ClientHeight = 3915;

    const forms::Picture hand = forms::LoadResPicture("hand.cur");

    Picture1.Move(0, 0, 4815, 3615);
    Picture1.TabIndex = 0;
    Picture1.Picture = forms::LoadResPicture("title.bmp");
    Picture1.AccessibleName = "Тест-Квирон";

    Picture2.Move(0, 0, 4815, 3615);
    Picture2.TabIndex = 4;
    Picture2.Visible = false;
    Picture2.Picture = forms::LoadResPicture("introduction.bmp");
    Picture2.AccessibleName = "Немного о квиронике";
    Picture2.AccessibleDescription = introductionText;

    Command1.Caption = "Начать";
    Command1.Move(4920, 120, 1575, 1215);
    Command1.TabIndex = 1;
    Command1.Font = bookmanOldStyle(14.25, true);
    Command1.MouseIcon = hand;
    Command1.MousePointer = forms::vbCustom;
    Command1.Click = [this] { Command1_Click(); };

    Command2.Caption = "Немного о квиронике";
    Command2.Move(4920, 1680, 1575, 1215);
    Command2.TabIndex = 2;
    Command2.Font = bookmanOldStyle(9.75, true);
    Command2.MouseIcon = hand;
    Command2.MousePointer = forms::vbCustom;
    Command2.Click = [this] { Command2_Click(); };

    Command3.Caption = "Выйти";
    Command3.Move(5040, 3240, 1455, 375);
    Command3.TabIndex = 3;
    Command3.Font = bookmanOldStyle(12, true);
    Command3.Click = [this] { Command3_Click(); };
}

void Form1::Command1_Click()
{
    Form2.Show();
    Hide();
}

void Form1::Command2_Click()
{
    Picture1.Visible = false;
    Picture2.Visible = true;
}

void Form1::Command3_Click()
{
    forms::End();
}
