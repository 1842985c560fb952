// Top-level windows and their client areas as assistive technology sees them.

#include "win32/accessible_interfaces.h"

#include "win32/dialog.h"
#include "win32/painted_text.h"
#include "win32/surfaces.h"
#include "win32/text_codec.h"
#include "win32/user32.h"
#include "win32/window.h"
#include "win32/window_class.h"
#include "win32/window_reading.h"

#include <QAccessibleWidget>
#include <QStringList>
#include <QWidget>

namespace win32 {

namespace {

// A dialog that shows a text to read in a read-only field of several lines is described by
// that text, which a screen reader reads when the dialog opens.
QString textForReading(const Window& dialog)
{
    QStringList texts;
    for (HWND handle : dialog.children) {
        const Window* child = findWindow(handle);
        if (!child || !child->surface || !isOfClass(*child, "edit") ||
            (child->style & (ES_MULTILINE | ES_READONLY)) != (ES_MULTILINE | ES_READONLY))
            continue;
        if (QAccessibleInterface* field = QAccessible::queryAccessibleInterface(child->surface.data()))
            texts.append(field->text(QAccessible::Value));
    }
    return texts.join(QLatin1Char(' '));
}

// Qt takes a plain top-level widget for a client area ("filler"); the platform's
// top-level windows are frames, its dialogs dialogs. A window without a caption that
// shows only a picture is that picture, and since it has no caption of its own it bears
// its owner's, the window it belongs to.
class FrameInterface : public QAccessibleWidget {
public:
    FrameInterface(QWidget* surface, HWND window) : QAccessibleWidget(surface, QAccessible::Window), m_window(window) {}

    QAccessible::Role role() const override
    {
        const Window* window = findWindow(m_window);
        if (!window)
            return QAccessible::Window;
        if (isDialogClass(*window->windowClass))
            return QAccessible::Dialog;
        if ((window->style & WS_CAPTION) != WS_CAPTION && paintedOnlyPictures(window->client))
            return QAccessible::Graphic;
        return QAccessible::Window;
    }

    // The caption as the program set it: Qt's title of an empty caption is a blank. A picture
    // is described by its text alternative.
    QString text(QAccessible::Text kind) const override
    {
        const Window* window = findWindow(m_window);
        if (kind == QAccessible::Description && window && role() == QAccessible::Graphic)
            return pictureDescriptions(window->client).join(QLatin1Char(' '));
        if (kind == QAccessible::Description && window && role() == QAccessible::Dialog)
            return textForReading(*window);
        if (kind != QAccessible::Name || !window)
            return QAccessibleWidget::text(kind);
        const Window* owner = findWindow(window->owner);
        if (window->text.empty() && (window->style & WS_CAPTION) != WS_CAPTION && owner)
            return fromAnsi(owner->text);
        return fromAnsi(window->text);
    }

private:
    HWND m_window;
};

// The painted texts come first, in drawing order, then the child controls in Qt's order.
// The first text is the heading, which names the client area, and so the group of choices
// that the area holds, which a screen reader reads with the choice the focus enters.
class ClientInterface : public QAccessibleWidget {
public:
    explicit ClientInterface(QWidget* client) : QAccessibleWidget(client, QAccessible::Client) {}

    QString text(QAccessible::Text kind) const override
    {
        const QStringList texts = readableTexts(widget());
        return kind == QAccessible::Name && !texts.isEmpty() ? texts.front() : QAccessibleWidget::text(kind);
    }

    int childCount() const override { return paintedTextCount(widget()) + QAccessibleWidget::childCount(); }

    QAccessibleInterface* child(int index) const override
    {
        const int painted = paintedTextCount(widget());
        return index < painted ? paintedText(widget(), index) : QAccessibleWidget::child(index - painted);
    }

    // While the window holds the focus, what it shows is read as one text that has the focus.
    QAccessibleInterface* focusChild() const override
    {
        QAccessibleInterface* reading = focusedReading(widget());
        return reading ? reading : QAccessibleWidget::focusChild();
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const int text = indexOfPaintedText(widget(), child);
        if (text >= 0)
            return text;
        const int control = QAccessibleWidget::indexOfChild(child);
        return control < 0 ? -1 : paintedTextCount(widget()) + control;
    }
};

} // namespace

QAccessibleInterface* frameInterface(QWidget* surface, HWND window) { return new FrameInterface(surface, window); }

QAccessibleInterface* clientInterface(QWidget* client) { return new ClientInterface(client); }

} // namespace win32
