// The "edit" class: a single-line field (capitals with ES_UPPERCASE; without
// ES_AUTOHSCROLL no more text than its width shows) and a multi-line box that wraps at
// word boundaries (read-only with ES_READONLY, scroll bar with WS_VSCROLL). Both open the
// classic control's context menu on a right click.

#include "win32/controls.h"
#include "win32/edit_menu.h"
#include "win32/gdi_objects.h"
#include "win32/message_queue.h"
#include "win32/text_codec.h"
#include "win32/user32.h"
#include "win32/window.h"
#include "win32/window_class.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <optional>

namespace win32 {

namespace {

constexpr char CtrlC = 0x03;
constexpr char CtrlV = 0x16;
constexpr char CtrlX = 0x18;
constexpr char CtrlZ = 0x1A;
constexpr char Delete = 0x7F;

// Keys that move the caret or delete go to the Qt widget; characters are inserted by the
// control itself, so that its rules for case and width hold for typing and pasting alike.
// Ctrl+Backspace deletes no word, as Qt's widgets do: the classic edit control has no such key.
bool isEditingKey(WPARAM key)
{
    if (key == VK_BACK && GetKeyState(VK_CONTROL) < 0)
        return false;
    switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_DELETE:
    case VK_BACK:
        return true;
    default:
        return false;
    }
}

// A letter whose other case has no Windows-1251 form ("µ", whose capital is Greek) stays
// as it is, so that the field never shows a character that the program cannot read.
// The clipboard's text as a Windows-1251 program receives it: a character without a
// form there arrives as "?", and the field shows that "?" rather than a character that
// WM_GETTEXT could not give back.
QString pastedText() { return throughAnsi(QGuiApplication::clipboard()->text()); }

QString applyCase(QString text, DWORD style)
{
    if (!(style & (ES_UPPERCASE | ES_LOWERCASE)))
        return text;
    for (QChar& character : text) {
        const QChar cased = (style & ES_UPPERCASE) ? character.toUpper() : character.toLower();
        if (hasAnsiForm(cased))
            character = cased;
    }
    return text;
}

class Edit : public Control {
public:
    using Control::Control;

    std::optional<LRESULT> handle(Window& window, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_GETTEXT:
            return copyToBuffer(toAnsi(text()), reinterpret_cast<LPSTR>(lParam), static_cast<int>(wParam));
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(toAnsi(text()).size());
        case WM_SETTEXT:
            window.text = ansiView(reinterpret_cast<LPCSTR>(lParam));
            textChanged(window);
            m_undo = {};
            notifyParent(window, EN_CHANGE);
            return TRUE;
        case WM_KEYDOWN:
        case WM_KEYUP:
            if (isEditingKey(wParam))
                changing(window, [&] { forwardKeyToWidget(widget(), wParam, message == WM_KEYUP); });
            return 0;
        case WM_CHAR:
            typed(window, static_cast<char>(wParam));
            return 0;
        case WM_PASTE:
            if (!readOnly(window))
                changing(window, [&] { insert(window, pastedText()); });
            return 0;
        case WM_COPY:
            copySelection();
            return 0;
        case WM_CUT:
            if (!readOnly(window))
                changing(window, [&] { cutSelection(); });
            return 0;
        case WM_UNDO:
            if (!readOnly(window) && m_undo.available)
                changing(window, [&] { replaceText(m_undo.text, m_undo.caret); });
            return TRUE;
        case WM_CLEAR:
            if (!readOnly(window))
                changing(window, [&] { deleteSelection(); });
            return 0;
        case WM_CONTEXTMENU:
            SetFocus(window.handle);
            openEditMenu(widget(), window.handle,
                         QPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))), menuState(window));
            return 0;
        case EM_SETSEL:
            select(static_cast<int>(wParam), static_cast<int>(lParam));
            return 0;
        case EM_SETREADONLY:
            window.style = wParam ? (window.style | ES_READONLY) : (window.style & ~ES_READONLY);
            setReadOnly(wParam != 0);
            return TRUE;
        case WM_SETFONT:
            widget()->setFont(fontFromHandle(reinterpret_cast<HGDIOBJ>(wParam)));
            return std::nullopt;
        case WM_GETDLGCODE:
            return dialogCode(window, reinterpret_cast<const MSG*>(lParam));
        default:
            return std::nullopt;
        }
    }

protected:
    // Qt's own context menu has Qt's items and edits the widget behind the control's back;
    // a right click sends the control WM_CONTEXTMENU instead, as the platform does, and the
    // control opens its own menu.
    void offerContextMenu(HWND handle)
    {
        QWidget* field = widget();
        auto* scrollArea = qobject_cast<QAbstractScrollArea*>(field);
        // A scroll area tells the point of the click in its viewport's coordinates.
        QWidget* origin = scrollArea ? scrollArea->viewport() : field;
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(field, &QWidget::customContextMenuRequested, field, [handle, origin](const QPoint& position) {
            const QPoint global = origin->mapToGlobal(position);
            postToQueue(makeMessage(handle, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(handle),
                                    MAKELPARAM(static_cast<WORD>(global.x()), static_cast<WORD>(global.y()))));
        });
    }

    virtual QString text() const = 0;
    virtual void insert(const Window& window, const QString& text) = 0;
    virtual void copySelection() = 0;
    virtual void cutSelection() = 0;
    virtual void deleteSelection() = 0;
    virtual int caret() const = 0;
    // Puts in a whole text, with the caret at a place in it.
    virtual void replaceText(const QString& text, int caret) = 0;
    // What the context menu offers: the undo, selection and emptiness of the text.
    virtual EditMenuState selectionState() const = 0;
    virtual void select(int start, int end) = 0;
    virtual void setReadOnly(bool readOnly) = 0;
    virtual LRESULT dialogCode(const Window& window, const MSG* msg) const = 0;

    static bool readOnly(const Window& window) { return (window.style & ES_READONLY) != 0; }

private:
    // The classic control keeps one edit to take back, and taking it back is itself an edit,
    // which the next undo takes back. Characters typed one after another are one edit.
    struct Undo {
        QString text;
        int caret = 0;
        bool available = false;
        int typedUpTo = -1; // the caret after the last edit, when that edit was typing
    };

    EditMenuState menuState(const Window& window) const
    {
        EditMenuState state = selectionState();
        state.canUndo = m_undo.available;
        state.readOnly = readOnly(window);
        state.password = (window.style & ES_PASSWORD) != 0;
        return state;
    }

    // The classic edit control knows Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z, and no key that
    // chooses all the text; it takes no control character, 0x7F (Ctrl+Backspace) included.
    void typed(Window& window, char character)
    {
        switch (character) {
        case CtrlC:
            copySelection();
            return;
        case CtrlV:
            SendMessageA(window.handle, WM_PASTE, 0, 0);
            return;
        case CtrlX:
            SendMessageA(window.handle, WM_CUT, 0, 0);
            return;
        case CtrlZ:
            SendMessageA(window.handle, WM_UNDO, 0, 0);
            return;
        default:
            break;
        }
        if (static_cast<unsigned char>(character) < 0x20 || character == Delete || readOnly(window))
            return;
        const bool goesOn = m_undo.typedUpTo == caret() && !selectionState().hasSelection;
        changing(window, [&] { insert(window, fromAnsi(std::string_view(&character, 1))); },
                 goesOn ? EditKind::TypingOn : EditKind::Typing);
    }

    enum class EditKind { Other, Typing, TypingOn };

    // Runs an edit, keeps what it changed to take back, and tells the parent when the text
    // changed, after Qt is done with it. Typing that goes on from the last typed character
    // adds to the edit that is kept.
    template <typename Edit>
    void changing(Window& window, Edit edit, EditKind kind = EditKind::Other)
    {
        const QString before = text();
        const int caretBefore = caret();
        const HWND handle = window.handle;
        edit();
        if (text() == before)
            return;
        if (kind != EditKind::TypingOn)
            m_undo = {before, caretBefore, true};
        m_undo.typedUpTo = kind == EditKind::Other ? -1 : caret();
        if (const Window* alive = findWindow(handle))
            notifyParent(*alive, EN_CHANGE);
    }

    Undo m_undo;
};

// A field with a style sheet takes its colours from the application's palette, which may be
// the desktop's, so the sheet names the system colours too.
QString borderedFieldSheet()
{
    return QStringLiteral("QLineEdit { border: 1px solid black; padding: 0px; background: %1; color: %2; "
                          "selection-background-color: %3; selection-color: %4; }")
        .arg(systemColor(COLOR_WINDOW).name(), systemColor(COLOR_WINDOWTEXT).name(),
             systemColor(COLOR_HIGHLIGHT).name(), systemColor(COLOR_HIGHLIGHTTEXT).name());
}

// The classic control keeps its selection while the focus is elsewhere, hidden, and shows it
// again when the focus comes back; Qt's line edit drops it when the focus leaves.
class SelectionKeepingLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusOutEvent(QFocusEvent* event) override
    {
        m_kept.reset();
        if (hasSelectedText()) {
            const int start = selectionStart();
            const int end = start + static_cast<int>(selectedText().size());
            const int anchor = cursorPosition() == start ? end : start;
            m_kept = Kept{text(), anchor, cursorPosition()};
        }
        QLineEdit::focusOutEvent(event);
    }

    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        if (m_kept && m_kept->text == text() && !hasSelectedText())
            setSelection(m_kept->anchor, m_kept->caret - m_kept->anchor);
        m_kept.reset();
    }

private:
    struct Kept {
        QString text;
        int anchor;
        int caret;
    };
    std::optional<Kept> m_kept;
};

class SingleLineEdit : public Edit {
public:
    explicit SingleLineEdit(Window& window)
        : Edit(new SelectionKeepingLineEdit(hostFor(window))), m_line(static_cast<QLineEdit*>(widget()))
    {
        // WS_BORDER is the platform's thin black line; the sunken edge keeps Qt's frame.
        m_line->setFrame((window.style & WS_BORDER) || (window.exStyle & WS_EX_CLIENTEDGE));
        if ((window.style & WS_BORDER) && !(window.exStyle & WS_EX_CLIENTEDGE))
            m_line->setStyleSheet(borderedFieldSheet());
        // Characters come only as WM_CHAR through the program's loop, never from an input method.
        m_line->setAttribute(Qt::WA_InputMethodEnabled, false);
        offerContextMenu(window.handle);
        m_line->setDragEnabled(false);
        m_line->setAcceptDrops(false);
        m_line->setReadOnly(readOnly(window));
        m_line->setEchoMode((window.style & ES_PASSWORD) ? QLineEdit::Password : QLineEdit::Normal);
        if (window.style & ES_CENTER)
            m_line->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        else if (window.style & ES_RIGHT)
            m_line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        textChanged(window);
    }

    void textChanged(const Window& window) override { m_line->setText(fromAnsi(window.text)); }

protected:
    QString text() const override { return m_line->text(); }

    // Without ES_AUTOHSCROLL the field takes characters only while they fit its width;
    // a pasted text stops at its first line break and at the first character too many.
    void insert(const Window& window, const QString& inserted) override
    {
        const QString line = applyCase(inserted.section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('\r')), window.style);
        if (window.style & ES_AUTOHSCROLL) {
            m_line->insert(line);
            return;
        }
        for (const QChar character : line) {
            if (!fits(character))
                break;
            m_line->insert(QString(character));
        }
    }

    void copySelection() override { m_line->copy(); }
    void cutSelection() override { m_line->cut(); }
    int caret() const override { return m_line->cursorPosition(); }

    void replaceText(const QString& text, int caret) override
    {
        m_line->setText(text);
        m_line->setCursorPosition(caret);
    }

    void deleteSelection() override
    {
        if (m_line->hasSelectedText())
            m_line->del();
    }

    EditMenuState selectionState() const override
    {
        EditMenuState state;
        state.hasSelection = m_line->hasSelectedText();
        state.allSelected = m_line->selectedText().size() == m_line->text().size();
        state.empty = m_line->text().isEmpty();
        return state;
    }

    void select(int start, int end) override
    {
        if (start == -1) {
            m_line->deselect();
            return;
        }
        const int length = static_cast<int>(m_line->text().size());
        const int last = end < 0 || end > length ? length : end;
        m_line->setSelection(start, last - start);
    }

    void setReadOnly(bool readOnly) override { m_line->setReadOnly(readOnly); }

    LRESULT dialogCode(const Window&, const MSG*) const override
    {
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    }

private:
    bool fits(QChar character) const
    {
        QString after = m_line->text();
        const int start = m_line->hasSelectedText() ? m_line->selectionStart() : m_line->cursorPosition();
        const int removed = m_line->hasSelectedText() ? static_cast<int>(m_line->selectedText().size()) : 0;
        after.replace(start, removed, character);
        return QFontMetrics(m_line->font()).horizontalAdvance(after) <= usableWidth();
    }

    // The text area of the field, worked out as Qt's line edit does when it paints.
    int usableWidth() const
    {
        constexpr int QtHorizontalMargin = 2;
        QStyleOptionFrame option;
        option.initFrom(m_line);
        option.rect = m_line->rect();
        option.lineWidth = m_line->hasFrame() ? m_line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, m_line) : 0;
        const QRect contents = m_line->style()->subElementRect(QStyle::SE_LineEditContents, &option, m_line);
        const QMargins margins = m_line->textMargins();
        return contents.width() - margins.left() - margins.right() - 2 * QtHorizontalMargin;
    }

    QPointer<QLineEdit> m_line;
};

class MultiLineEdit : public Edit {
public:
    explicit MultiLineEdit(Window& window)
        : Edit(new QPlainTextEdit(hostFor(window))), m_box(static_cast<QPlainTextEdit*>(widget()))
    {
        m_box->setFrameShape((window.style & WS_BORDER) || (window.exStyle & WS_EX_CLIENTEDGE) ? QFrame::StyledPanel
                                                                                                : QFrame::NoFrame);
        m_box->setAttribute(Qt::WA_InputMethodEnabled, false);
        offerContextMenu(window.handle);
        m_box->setAcceptDrops(false);
        m_box->setReadOnly(readOnly(window));
        m_box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard |
                                       (readOnly(window) ? Qt::NoTextInteraction : Qt::TextEditable));
        const bool wraps = !(window.style & (ES_AUTOHSCROLL | WS_HSCROLL));
        m_box->setLineWrapMode(wraps ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        m_box->setWordWrapMode(QTextOption::WordWrap);
        m_box->setVerticalScrollBarPolicy((window.style & WS_VSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        m_box->setHorizontalScrollBarPolicy((window.style & WS_HSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        textChanged(window);
    }

    void textChanged(const Window& window) override
    {
        QString text = fromAnsi(window.text);
        m_box->setPlainText(text.remove(QLatin1Char('\r')));
    }

protected:
    QString text() const override
    {
        QString text = m_box->toPlainText();
        return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    }

    void insert(const Window& window, const QString& inserted) override
    {
        QString text = applyCase(inserted, window.style);
        m_box->insertPlainText(text.remove(QLatin1Char('\r')));
    }

    void copySelection() override { m_box->copy(); }
    void cutSelection() override { m_box->cut(); }
    int caret() const override { return m_box->textCursor().position(); }

    void replaceText(const QString& text, int caret) override
    {
        QString plain = text;
        m_box->setPlainText(plain.remove(QLatin1Char('\r')));
        QTextCursor cursor = m_box->textCursor();
        cursor.setPosition(std::min(caret, m_box->document()->characterCount() - 1));
        m_box->setTextCursor(cursor);
    }

    void deleteSelection() override
    {
        QTextCursor cursor = m_box->textCursor();
        cursor.removeSelectedText();
        m_box->setTextCursor(cursor);
    }

    EditMenuState selectionState() const override
    {
        const QTextCursor cursor = m_box->textCursor();
        EditMenuState state;
        state.hasSelection = cursor.hasSelection();
        state.empty = m_box->document()->isEmpty();
        state.allSelected = cursor.selectionStart() == 0 && cursor.selectionEnd() == m_box->document()->characterCount() - 1;
        return state;
    }

    void select(int start, int end) override
    {
        QTextCursor cursor = m_box->textCursor();
        if (start == -1) {
            cursor.clearSelection();
        } else {
            cursor.setPosition(start);
            cursor.movePosition(end < 0 ? QTextCursor::End : QTextCursor::NextCharacter, QTextCursor::KeepAnchor,
                                end < 0 ? 1 : std::max(0, end - start));
        }
        m_box->setTextCursor(cursor);
    }

    void setReadOnly(bool readOnly) override { m_box->setReadOnly(readOnly); }

    // A multi-line box takes the keys that move within it; Tab, Enter (without
    // ES_WANTRETURN) and Esc stay the dialog's.
    LRESULT dialogCode(const Window& window, const MSG* msg) const override
    {
        const LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        if (!msg || msg->message != WM_KEYDOWN)
            return code;
        const bool dialogKey = msg->wParam == VK_TAB || msg->wParam == VK_ESCAPE ||
                               (msg->wParam == VK_RETURN && !(window.style & ES_WANTRETURN));
        return dialogKey ? code : code | DLGC_WANTALLKEYS;
    }

private:
    QPointer<QPlainTextEdit> m_box;
};

std::unique_ptr<Control> createEdit(Window& window)
{
    if (window.style & ES_MULTILINE)
        return std::make_unique<MultiLineEdit>(window);
    return std::make_unique<SingleLineEdit>(window);
}

} // namespace

void registerEditClass() { registerBuiltInClass("edit", controlWindowProc, createEdit, nullptr); }

} // namespace win32
