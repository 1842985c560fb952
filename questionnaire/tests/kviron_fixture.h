#pragma once

#include "questionnaire_window.h"
#include "start_window.h"

#include "forms/observed_end.h"
#include "forms/scoped_msg_box_responder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

class QWidget;

// Answers every box with OK and keeps what it saw. onBox runs while the box is open.
class RecordingResponder : public forms::MsgBoxResponder {
public:
    forms::VbMsgBoxResult respond(const forms::MsgBoxRequest& request) override;

    std::vector<forms::MsgBoxRequest> boxes;
    std::function<void(const forms::MsgBoxRequest&)> onBox;
};

// Windows-1251 bytes of UTF-8 text, as a description file holds them.
QByteArray cp1251(const std::string& text);

// The description that writeDescriptions() puts in the file of a code.
std::string sampleDescription(const std::string& code);

// A test runs in a fresh temporary current directory, with End observed and every box
// answered and recorded; the forms are unloaded afterwards.
class KvironTest : public testing::Test {
protected:
    KvironTest();
    ~KvironTest() override;

    QString path(const std::string& name) const;
    void writeFile(const std::string& name, const QByteArray& bytes) const;
    // The sixteen description files, each with a text of its own over two lines.
    void writeDescriptions() const;

    // Starts the program as main does and presses "Начать".
    void openQuestionnaire();
    // Clicks the statement buttons through Qt: '1' is v1, '2' is v2.
    void choose(const std::string& clicks);

    static void click(forms::CommandButton& button);
    static void pressKey(int key);
    static QWidget* focused();
    // What the box shows once Qt has caught up.
    static QString shownText(forms::TextBox& box);

    forms::ObservedEnd end;
    RecordingResponder responder;

private:
    forms::ScopedMsgBoxResponder m_installed{responder};
    QTemporaryDir m_directory;
    QString m_previousDirectory;
};
