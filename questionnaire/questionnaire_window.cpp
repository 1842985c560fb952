#include "questionnaire_window.h"

#include "project.h"

#include "forms/end.h"
#include "forms/msg_box.h"

forms::AutoForm<class Form2> Form2;

Form2::Form2()
{
    Caption = "Тест-Квирон";
    BackColor = forms::RGB(192, 192, 192);
    Icon = forms::LoadResPicture("eye.ico");
    ClientLeft = 1080;
    ClientTop = 1800;
    ClientWidth = 6555;
    ClientHeight = 3825;

    const forms::Picture hand = forms::LoadResPicture("hand.cur");

    v1.Style = forms::vbButtonGraphical;
    v1.BackColor = forms::RGB(255, 255, 255);
    v1.Left = 120;
    v1.Top = 360;
    v1.Width = 6375;
    v1.Height = 1215;
    v1.TabIndex = 1;
    v1.Font = bookmanOldStyle(8.25);
    v1.ToolTipText = "Выберите,что вам больше свойственно.";
    v1.MouseIcon = hand;
    v1.MousePointer = forms::vbCustom;
    v1.Click = [this] { v1_Click(); };

    v2.Style = forms::vbButtonGraphical;
    v2.BackColor = forms::vbHighlightText;
    v2.Left = 120;
    v2.Top = 2040;
    v2.Width = 6375;
    v2.Height = 1215;
    v2.TabIndex = 2;
    v2.Font = bookmanOldStyle(8.25);
    v2.ToolTipText = "Выберите,что вам больше свойственно.";
    v2.MouseIcon = hand;
    v2.MousePointer = forms::vbCustom;
    v2.Click = [this] { v2_Click(); };

    Text1.Visible = false;
    Text1.BackColor = forms::vbScrollBars;
    Text1.Left = 0;
    Text1.Top = 0;
    Text1.Width = 6495;
    Text1.Height = 3255;
    Text1.TabIndex = 3;
    Text1.Font = bookmanOldStyle(9);

    exite.Caption = "Выйти";
    exite.Left = 5520;
    exite.Top = 3360;
    exite.Width = 975;
    exite.Height = 375;
    exite.TabIndex = 0;
    exite.Font = bookmanOldStyle(9.75, true);
    exite.Click = [this] { exite_Click(); };

    Label1.BackColor = forms::RGB(192, 192, 192);
    Label1.Left = -120;
    Label1.Top = 3360;
    Label1.Width = 615;
    Label1.Height = 495;
    Label1.TabIndex = 4;
    Label1.DblClick = [this] { Label1_DblClick(); };
}

void Form2::exite_Click()
{
    forms::End();
}

void Form2::Label1_DblClick()
{
    forms::MsgBox("Автор программы Глеб Тарновский.Тест Е. В. Ладожская.");
}
