#pragma once

#include <QPlainTextEdit>

#include <string>
#include <string_view>

namespace forms {

// The Qt side of a text box. The box's text lives here as UTF-8; what the program sets
// or appends reaches the document once, before the widget next handles an event, so
// that a box filled line by line is laid out once and not once per line.
class TextWidget : public QPlainTextEdit {
public:
    TextWidget();

    const std::string& text();
    void setText(std::string text);
    void append(std::string_view tail);

    // Brings the document up to date with the text now.
    void flush();

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void scheduleFlush();

    std::string m_text;
    std::string m_pending;          // appended since the document was last brought up to date
    bool m_replace = false;         // the whole text was set since then
    bool m_flushScheduled = false;
    bool m_editedByUser = false;    // the document is ahead of m_text
    bool m_flushing = false;
};

} // namespace forms
