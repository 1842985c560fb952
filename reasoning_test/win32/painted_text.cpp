#include "win32/painted_text.h"

#include "win32/accessibility.h"
#include "win32/accessible_leaf.h"
#include "win32/comctl32.h"
#include "win32/surfaces.h"
#include "win32/text_codec.h"
#include "win32/user32.h"
#include "win32/window.h"
#include "win32/window_class.h"
#include "win32/window_reading.h"

#include <QAccessible>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <unordered_map>
#include <vector>

namespace win32 {

namespace {

struct Drawn {
    QString text;
    QRect rect; // in the client area
    bool operator==(const Drawn&) const = default;
};

struct PaintRecord {
    std::vector<Drawn> shown;   // what the last complete paint drew
    bool shownPictures = false;
    QStringList shownDescriptions; // the text alternatives of the pictures it drew
    std::vector<Drawn> drawing; // what the paint under way has drawn so far
    bool drawingPictures = false;
    QStringList drawingDescriptions;
    bool painting = false;
    std::vector<QAccessible::Id> items; // one interface for each shown text
};

std::unordered_map<const QWidget*, PaintRecord>& records()
{
    static std::unordered_map<const QWidget*, PaintRecord> table;
    return table;
}

const PaintRecord* recordOf(const QWidget* client)
{
    const auto found = records().find(client);
    return found == records().end() ? nullptr : &found->second;
}

// A piece of drawn text. It has no widget of its own: it reads its text from the record of
// the client area it was drawn in.
class DrawnText : public AccessibleLeaf, public QAccessibleTextInterface {
public:
    DrawnText(QWidget* client, int index) : AccessibleLeaf(client), m_index(index) {}

    bool isValid() const override { return drawn() != nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        const Drawn* piece = drawn();
        return piece && kind == QAccessible::Name ? piece->text : QString();
    }
    QRect rect() const override
    {
        const Drawn* piece = drawn();
        if (!piece || !client())
            return QRect();
        return QRect(client()->mapToGlobal(piece->rect.topLeft()), piece->rect.size());
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    // The text interface: the whole text, read-only, with no caret and no selection.
    QString text(int start, int end) const override { return name().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(name().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return QString();
    }

    int index() const { return m_index; }

private:
    QString name() const { return text(QAccessible::Name); }

    const Drawn* drawn() const
    {
        const PaintRecord* record = recordOf(client());
        return record && m_index < static_cast<int>(record->shown.size()) ? &record->shown[m_index] : nullptr;
    }

    int m_index;
};

void forget(const QWidget* client)
{
    const auto found = records().find(client);
    if (found == records().end())
        return;
    for (const QAccessible::Id id : found->second.items)
        QAccessible::deleteAccessibleInterface(id);
    records().erase(found);
}

PaintRecord& recordFor(QWidget* client)
{
    const auto [found, added] = records().try_emplace(client);
    if (added)
        QObject::connect(client, &QObject::destroyed, [client] { forget(client); });
    return found->second;
}

QWidget* clientOf(HWND handle)
{
    const Window* window = findWindow(handle);
    return window ? window->client.data() : nullptr;
}

void send(QAccessible::Id id, QAccessible::Event type)
{
    QAccessibleEvent event(QAccessible::accessibleInterface(id), type);
    sendAccessibleEvent(event);
}

// The interfaces follow the new texts piece by piece: a piece whose text changed says so,
// pieces the paint no longer draws go, new ones come.
void publish(QWidget* client, PaintRecord& record, std::vector<Drawn> old)
{
    const std::size_t count = record.shown.size();
    for (std::size_t i = 0; i < std::min(count, old.size()); ++i) {
        if (record.shown[i].text == old[i].text)
            continue;
        QAccessibleInterface* item = QAccessible::accessibleInterface(record.items[i]);
        QAccessibleTextUpdateEvent update(item, 0, old[i].text, record.shown[i].text);
        sendAccessibleEvent(update);
        send(record.items[i], QAccessible::NameChanged);
    }
    while (record.items.size() > count) {
        send(record.items.back(), QAccessible::ObjectDestroyed);
        QAccessible::deleteAccessibleInterface(record.items.back());
        record.items.pop_back();
    }
    while (record.items.size() < count) {
        record.items.push_back(QAccessible::registerAccessibleInterface(
            new DrawnText(client, static_cast<int>(record.items.size()))));
        send(record.items.back(), QAccessible::ObjectCreated);
    }
}

// A label ends without the dots or colon that lead the eye to what it labels.
QString asLabel(QString text)
{
    while (!text.isEmpty() && (text.back() == QLatin1Char('.') || text.back() == QLatin1Char(':') ||
                               text.back() == QChar(0x2026) || text.back().isSpace()))
        text.chop(1);
    return text;
}

// The text drawn just above a control, over part of its width, no further away than the
// control is high: the caption of a bar or a field, as a designer places one.
QString textJustAbove(const std::vector<Drawn>& texts, const RECT& control)
{
    const Drawn* best = nullptr;
    for (const Drawn& piece : texts) {
        const int gap = control.top - (piece.rect.bottom() + 1);
        const bool overlaps = piece.rect.left() < control.right && piece.rect.right() >= control.left;
        if (gap >= 0 && gap <= control.bottom - control.top && overlaps && (!best || piece.rect.bottom() > best->rect.bottom()))
            best = &piece;
    }
    return best ? asLabel(best->text) : QString();
}

// Drawn text is tied to no control, yet two kinds of control show no text of their own and
// need a name: a single-line field takes the first text the window draws, its heading,
// which asks what the field answers; a progress bar takes the caption drawn just above it.
void nameUnlabelledControls(const Window& parent, const std::vector<Drawn>& texts)
{
    for (HWND handle : parent.children) {
        const Window* child = findWindow(handle);
        if (!child || !child->control || !child->surface)
            continue;
        QString name;
        if (isOfClass(*child, "edit") && !(child->style & ES_MULTILINE))
            name = texts.empty() ? QString() : texts.front().text;
        else if (isOfClass(*child, PROGRESS_CLASSA))
            name = textJustAbove(texts, child->rect);
        else
            continue;
        if (child->surface->accessibleName() != name)
            child->surface->setAccessibleName(name);
    }
}

} // namespace

void paintBegun(HWND handle)
{
    if (QWidget* client = clientOf(handle)) {
        PaintRecord& record = recordFor(client);
        record.drawing.clear();
        record.drawingPictures = false;
        record.drawingDescriptions.clear();
        record.painting = true;
    }
}

void textPainted(HWND handle, const QString& text, const QRect& drawn)
{
    QWidget* client = clientOf(handle);
    if (!client)
        return;
    PaintRecord& record = recordFor(client);
    const QString shown = text.trimmed();
    if (record.painting && !shown.isEmpty())
        record.drawing.push_back(Drawn{shown, drawn});
}

void picturePainted(HWND handle, const QString& description)
{
    QWidget* client = clientOf(handle);
    if (!client)
        return;
    PaintRecord& record = recordFor(client);
    record.drawingPictures = true;
    if (record.painting && !description.isEmpty() && !record.drawingDescriptions.contains(description))
        record.drawingDescriptions.append(description);
}

void paintEnded(HWND handle)
{
    QWidget* client = clientOf(handle);
    const Window* window = findWindow(handle);
    if (!client || !window)
        return;
    PaintRecord& record = recordFor(client);
    if (!record.painting)
        return;
    record.painting = false;
    record.shownPictures = record.drawingPictures && record.drawing.empty();
    record.shownDescriptions = std::exchange(record.drawingDescriptions, {});
    if (record.drawing != record.shown) {
        std::vector<Drawn> old = std::exchange(record.shown, std::move(record.drawing));
        publish(client, record, std::move(old));
    }
    record.drawing.clear();
    nameUnlabelledControls(*window, record.shown);
    readingMayHaveChanged(handle);
}

QStringList readableTexts(const QWidget* client)
{
    const PaintRecord* record = recordOf(client);
    const Window* window = findWindow(windowForWidget(client));
    if (!record || !window)
        return {};
    QStringList captions;
    for (HWND handle : window->children)
        if (const Window* child = findWindow(handle); child && child->control && isOfClass(*child, PROGRESS_CLASSA))
            captions.append(textJustAbove(record->shown, child->rect));
    QStringList texts;
    for (const Drawn& piece : record->shown)
        if (!captions.contains(asLabel(piece.text)))
            texts.append(piece.text);
    return texts;
}

QStringList pictureDescriptions(const QWidget* client)
{
    const PaintRecord* record = recordOf(client);
    return record ? record->shownDescriptions : QStringList();
}

int paintedTextCount(const QWidget* client)
{
    const PaintRecord* record = recordOf(client);
    return record ? static_cast<int>(record->items.size()) : 0;
}

QAccessibleInterface* paintedText(const QWidget* client, int index)
{
    const PaintRecord* record = recordOf(client);
    if (!record || index < 0 || index >= static_cast<int>(record->items.size()))
        return nullptr;
    return QAccessible::accessibleInterface(record->items[static_cast<std::size_t>(index)]);
}

int indexOfPaintedText(const QWidget* client, const QAccessibleInterface* text)
{
    const auto* drawn = dynamic_cast<const DrawnText*>(text);
    return drawn && drawn->client() == client && drawn->isValid() ? drawn->index() : -1;
}

bool paintedOnlyPictures(const QWidget* client)
{
    const PaintRecord* record = recordOf(client);
    return record && record->shownPictures;
}

} // namespace win32
