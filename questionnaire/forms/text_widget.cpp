#include "forms/text_widget.h"

#include <QTextCursor>

namespace forms {

TextWidget::TextWidget()
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As in the platform's text boxes on a form, Tab moves on to the next control.
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, [this] {
        if (!m_flushing)
            m_editedByUser = true;
    });
}

const std::string& TextWidget::text()
{
    if (m_editedByUser) {
        m_text = toPlainText().toStdString();
        m_editedByUser = false;
    }
    return m_text;
}

void TextWidget::setText(std::string text)
{
    m_text = std::move(text);
    m_pending.clear();
    m_replace = true;
    m_editedByUser = false;
    scheduleFlush();
}

void TextWidget::append(std::string_view tail)
{
    text();
    m_text += tail;
    if (!m_replace)
        m_pending += tail;
    scheduleFlush();
}

void TextWidget::scheduleFlush()
{
    if (m_flushScheduled)
        return;
    m_flushScheduled = true;
    QMetaObject::invokeMethod(this, [this] { flush(); }, Qt::QueuedConnection);
}

void TextWidget::flush()
{
    m_flushScheduled = false;
    if (!m_replace && m_pending.empty())
        return;
    const bool replace = std::exchange(m_replace, false);
    const QString pending = QString::fromStdString(replace ? m_text : std::exchange(m_pending, {}));
    m_flushing = true;
    // Text that the program puts in is not the user's to undo.
    document()->setUndoRedoEnabled(false);
    if (replace) {
        setPlainText(pending);
    } else {
        QTextCursor end(document());
        end.movePosition(QTextCursor::End);
        end.insertText(pending);
    }
    // Qt's caret follows text inserted where it stands, so it would end up after the last
    // line; the platform's text box puts it at the start whenever the program sets the text.
    moveCursor(QTextCursor::Start);
    document()->setUndoRedoEnabled(true);
    m_flushing = false;
}

bool TextWidget::event(QEvent* event)
{
    flush();
    return QPlainTextEdit::event(event);
}

bool TextWidget::viewportEvent(QEvent* event)
{
    flush();
    return QPlainTextEdit::viewportEvent(event);
}

} // namespace forms
