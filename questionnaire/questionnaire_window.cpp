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
    v1.Move(120, 360, 6375, 1215);
    v1.TabIndex = 1;
    v1.Font = bookmanOldStyle(8.25);
    v1.ToolTipText = "Выберите,что вам больше свойственно.";
    v1.MouseIcon = hand;
    v1.MousePointer = forms::vbCustom;
    v1.Click = [this] { v1_Click(); };

    v2.Style = forms::vbButtonGraphical;
    v2.BackColor = forms::vbHighlightText;
    v2.Move(120, 2040, 6375, 1215);
    v2.TabIndex = 2;
    v2.Font = bookmanOldStyle(8.25);
    v2.ToolTipText = "Выберите,что вам больше свойственно.";
    v2.MouseIcon = hand;
    v2.MousePointer = forms::vbCustom;
    v2.Click = [this] { v2_Click(); };

    Text1.Visible = false;
    Text1.BackColor = forms::vbScrollBars;
    Text1.Move(0, 0, 6495, 3255);
    Text1.TabIndex = 3;
    Text1.Font = bookmanOldStyle(9);
    Text1.AccessibleName = "Описание вашего типа";

    exite.Caption = "Выйти";
    exite.Move(5520, 3360, 975, 375);
    exite.TabIndex = 0;
    exite.Font = bookmanOldStyle(9.75, true);
    exite.Click = [this] { exite_Click(); };

    Label1.BackColor = forms::RGB(192, 192, 192);
    Label1.Move(-120, 3360, 615, 495);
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
