// Drawing through device contexts: text, rectangles and bitmaps.

#include "win32/accessibility.h"
#include "win32/device_context.h"
#include "win32/gdi32.h"
#include "win32/gdi_objects.h"
#include "win32/recording.h"
#include "win32/text_codec.h"
#include "win32/user32.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

using win32::DeviceContext;

QRect toQRect(const RECT& rect) { return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top); }

// The platform's text formats in Qt's terms. Vertical placement applies to a single
// line only, and "&" marks a mnemonic unless DT_NOPREFIX says otherwise.
int qtTextFlags(UINT format)
{
    int flags = 0;
    if (format & DT_CENTER)
        flags |= Qt::AlignHCenter;
    else if (format & DT_RIGHT)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
        flags |= Qt::AlignVCenter;
    else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM))
        flags |= Qt::AlignBottom;
    else
        flags |= Qt::AlignTop;
    if (format & DT_SINGLELINE)
        flags |= Qt::TextSingleLine;
    if (format & DT_WORDBREAK)
        flags |= Qt::TextWordWrap;
    if (format & DT_EXPANDTABS)
        flags |= Qt::TextExpandTabs;
    if (format & DT_NOCLIP)
        flags |= Qt::TextDontClip;
    if (!(format & DT_NOPREFIX))
        flags |= Qt::TextShowMnemonic;
    return flags;
}

// A painter on the context's target, clipped to what the context may touch.
class ContextPainter {
public:
    explicit ContextPainter(DeviceContext& dc) : m_dc(dc), m_image(win32::targetImage(dc))
    {
        if (!m_image)
            return;
        m_painter.begin(m_image);
        if (!dc.clip.isEmpty())
            m_painter.setClipRect(dc.clip);
    }
    ~ContextPainter()
    {
        if (!m_image)
            return;
        m_painter.end();
        win32::targetChanged(m_dc, m_changed);
    }
    ContextPainter(const ContextPainter&) = delete;
    ContextPainter& operator=(const ContextPainter&) = delete;

    bool active() const { return m_image != nullptr; }
    QPainter& painter() { return m_painter; }
    void changed(QRect area) { m_changed |= area; }

private:
    DeviceContext& m_dc;
    QImage* m_image;
    QPainter m_painter;
    QRect m_changed;
};

QPainter::CompositionMode compositionFor(DWORD rasterOperation)
{
    switch (rasterOperation) {
    case SRCPAINT:
        return QPainter::RasterOp_SourceOrDestination;
    case SRCAND:
        return QPainter::RasterOp_SourceAndDestination;
    default:
        return QPainter::CompositionMode_Source;
    }
}

} // namespace

int WINAPI DrawTextA(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format)
{
    DeviceContext* context = win32::findDC(dc);
    if (!context || !text || !rect)
        return 0;
    const std::string ansi = length < 0 ? std::string(text) : std::string(text, static_cast<std::size_t>(length));
    win32::recordDrawText(context->window, ansi, *rect, format, context->font, context->bkMode);
    QString shown = win32::fromAnsi(ansi);
    shown.remove(QLatin1Char('\r'));
    const QFont font = win32::fontFromHandle(context->font);
    const int flags = qtTextFlags(format);
    const QRect area = toQRect(*rect);
    if (format & DT_CALCRECT) {
        const QRect bounds = QFontMetrics(font).boundingRect(
            (format & DT_WORDBREAK) ? area : QRect(area.topLeft(), QSize(0, 0)), flags | Qt::TextDontClip, shown);
        rect->right = rect->left + bounds.width();
        rect->bottom = rect->top + bounds.height();
        return bounds.height();
    }
    ContextPainter target(*context);
    if (!target.active())
        return QFontMetrics(font).boundingRect(area, flags, shown).height();
    QPainter& painter = target.painter();
    painter.setFont(font);
    painter.setPen(win32::colorFromRef(context->textColor));
    if (context->bkMode == OPAQUE) {
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(win32::colorFromRef(context->bkColor));
    }
    if (!(format & DT_NOCLIP))
        painter.setClipRect(area, context->clip.isEmpty() ? Qt::ReplaceClip : Qt::IntersectClip);
    QRect drawn;
    painter.drawText(area, flags, shown, &drawn);
    target.changed(drawn | area);
    if (!context->memory)
        win32::textPainted(context->window, (format & DT_NOPREFIX) ? shown : win32::plainName(shown), drawn);
    return drawn.height();
}

int WINAPI FillRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    DeviceContext* context = win32::findDC(dc);
    const QColor color = win32::brushColor(brush);
    if (!context || !rect || !color.isValid())
        return 0;
    ContextPainter target(*context);
    if (target.active()) {
        target.painter().fillRect(toQRect(*rect), color);
        target.changed(toQRect(*rect));
    }
    return 1;
}

BOOL WINAPI BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                   DWORD rasterOperation)
{
    DeviceContext* to = win32::findDC(destination);
    if (!to)
        return FALSE;
    DeviceContext* from = win32::findDC(source);
    win32::recordBitBlt(to->window, x, y, width, height, from ? from->bitmap : nullptr, sourceX, sourceY, rasterOperation);
    const QRect area(x, y, width, height);
    ContextPainter target(*to);
    if (!target.active())
        return TRUE;
    QPainter& painter = target.painter();
    if (rasterOperation == BLACKNESS || rasterOperation == WHITENESS) {
        painter.fillRect(area, rasterOperation == BLACKNESS ? Qt::black : Qt::white);
    } else {
        const QImage* image = from ? win32::targetImage(*from) : nullptr;
        if (!image)
            return FALSE;
        painter.setCompositionMode(compositionFor(rasterOperation));
        painter.drawImage(area, *image, QRect(sourceX, sourceY, width, height));
        if (!to->memory)
            win32::picturePainted(to->window, win32::bitmapDescription(from->bitmap));
    }
    target.changed(area);
    return TRUE;
}
