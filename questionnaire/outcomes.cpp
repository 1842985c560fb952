#include "outcomes.h"

#include "questionnaire_window.h"

#include "forms/end.h"
#include "forms/msg_box.h"
#include "forms/text_file.h"

#include <exception>

const Outcome LIE{"LIE", "Ваш тип Логико Интуитивный Экстраверт."};
const Outcome LSE{"LSE", "Ваш тип Логико Сенсорный Экстраверт."};
const Outcome LII{"LII", "Ваш тип Логико Интуитивный Интроверт."};
const Outcome LSI{"LSI", "Ваш тип Логико Сенсорный Интроверт."};
const Outcome ESE{"ESE", "Ваш тип Этико Сенсорный Экстраверт."};
const Outcome ESI{"ESI", "Ваш тип Этико Сенсорный Интроверт."};
const Outcome EIE{"EIE", "Ваш тип Этико Интуитивный Экстраверт."};
const Outcome EII{"EII", "Ваш тип Этико Интуитвный Интроверт."};
const Outcome ILE{"ILE", "Ваш тип Интуитивно Логический Экстраверт."};
const Outcome SLE{"SLE", "Ваш тип Сенсорно Логический Экстраверт."};
const Outcome ILI{"ILI", "Ваш тип Интуитивно Логический Интроверт."};
const Outcome SLI{"SLI", "Ваш тип Сенсорно Логический Интроверт."};
const Outcome SEE{"SEE", "Ваш тип Сенсорно Этический Экстроверт."};
const Outcome SEI{"SEI", "Ваш тип Сенсорно Этический Интроверт."};
const Outcome IEE{"IEE", "Ваш тип Интуитивно Этический Экстраверт."};
const Outcome IEI{"IEI", "Ваш тип Интуитивно Этический Интроверт."};

std::string descriptionFile(const Outcome& outcome)
{
    return std::string(outcome.code) + ".txt";
}

void Form2::reach(const Outcome& outcome)
{
    forms::MsgBox(outcome.resultLine);
    descfile = descriptionFile(outcome);
    openf();
}

void Form2::openf()
{
    // Every failure on the way, whatever its kind, takes the one path below.
    try {
        Text1.Visible = true;
        forms::TextFile file(descfile);
        while (!file.eof()) {
            const std::string line = file.lineInput();
            Text1.Text = Text1.Text + line;
        }
        file.close();
        // The description now covers the statements: they take no key, so that no second
        // result can be chosen, and the reader starts at the description's beginning. The
        // focus moves first, so that it goes straight from the statement to the description.
        Text1.SetFocus();
        v1.Enabled = false;
        v2.Enabled = false;
    } catch (const std::exception&) {
        forms::MsgBox("Ошибка! Отсутствует файл описания Вашего типа.");
        forms::End();
    }
}
