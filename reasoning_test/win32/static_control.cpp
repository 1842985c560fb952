// The "static" class: text, an icon (SS_ICON) or a bitmap (SS_BITMAP). An image control
// takes the image's size, and its text names the image in the instance's resources.

#include "win32/controls.h"
#include "win32/gdi_objects.h"
#include "win32/icons.h"
#include "win32/text_codec.h"
#include "win32/user32.h"
#include "win32/window.h"
#include "win32/window_class.h"

#include <QLabel>
#include <QPixmap>

namespace win32 {

namespace {

DWORD staticType(DWORD style) { return style & SS_TYPEMASK; }

// Shown text without the "&" that marks a mnemonic; "&&" stands for one "&".
QString withoutMnemonics(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text.at(i);
    }
    return shown;
}

class Static : public Control {
public:
    explicit Static(Window& window) : Control(new QLabel(hostFor(window))), m_label(static_cast<QLabel*>(widget()))
    {
        m_label->setFocusPolicy(Qt::NoFocus);
        const DWORD type = staticType(window.style);
        if (type == SS_CENTER)
            m_label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        else if (type == SS_RIGHT)
            m_label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        else
            m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (isImage(window.style))
            loadNamedImage(window);
        else
            textChanged(window);
        m_label->setWordWrap(!isImage(window.style));
    }

    std::optional<LRESULT> handle(Window& window, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case STM_SETIMAGE:
            if (wParam == IMAGE_BITMAP)
                return reinterpret_cast<LRESULT>(setBitmap(window, reinterpret_cast<HGDIOBJ>(lParam)));
            if (wParam == IMAGE_ICON)
                return reinterpret_cast<LRESULT>(setIcon(window, reinterpret_cast<HICON>(lParam)));
            return 0;
        case STM_SETICON:
            return reinterpret_cast<LRESULT>(setIcon(window, reinterpret_cast<HICON>(wParam)));
        case STM_GETIMAGE:
            return reinterpret_cast<LRESULT>(wParam == IMAGE_ICON ? static_cast<void*>(m_icon) : m_bitmap);
        case STM_GETICON:
            return reinterpret_cast<LRESULT>(m_icon);
        case WM_SETFONT:
            m_label->setFont(fontFromHandle(reinterpret_cast<HGDIOBJ>(wParam)));
            return std::nullopt;
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        default:
            return std::nullopt;
        }
    }

    void textChanged(const Window& window) override
    {
        if (!isImage(window.style))
            m_label->setText(withoutMnemonics(fromAnsi(window.text)));
    }

private:
    static bool isImage(DWORD style) { return staticType(style) == SS_ICON || staticType(style) == SS_BITMAP; }

    void loadNamedImage(Window& window)
    {
        if (window.text.empty())
            return;
        if (staticType(window.style) == SS_ICON)
            setIcon(window, LoadIconA(window.instance, window.text.c_str()));
        else
            setBitmap(window, LoadBitmapA(window.instance, window.text.c_str()));
    }

    HGDIOBJ setBitmap(Window& window, HGDIOBJ bitmap)
    {
        const HGDIOBJ previous = std::exchange(m_bitmap, bitmap);
        if (const BitmapObject* found = findBitmap(bitmap)) {
            show(window, QPixmap::fromImage(found->image));
            m_label->setAccessibleName(found->description);
        }
        return previous;
    }

    HICON setIcon(Window& window, HICON icon)
    {
        const HICON previous = std::exchange(m_icon, icon);
        if (icon) {
            show(window, iconPixmap(icon));
            m_label->setAccessibleName(iconDescription(icon));
        }
        return previous;
    }

    void show(Window& window, const QPixmap& pixmap)
    {
        m_label->setPixmap(pixmap);
        if (!window.surface) {
            // Still being created: the rectangle is set before the window is placed.
            window.rect.right = window.rect.left + pixmap.width();
            window.rect.bottom = window.rect.top + pixmap.height();
            return;
        }
        SetWindowPos(window.handle, nullptr, 0, 0, pixmap.width(), pixmap.height(), SWP_NOMOVE | SWP_NOZORDER);
    }

    QPointer<QLabel> m_label;
    HGDIOBJ m_bitmap = nullptr;
    HICON m_icon = nullptr;
};

std::unique_ptr<Control> createStatic(Window& window) { return std::make_unique<Static>(window); }

} // namespace

void registerStaticClass() { registerBuiltInClass("static", controlWindowProc, createStatic, nullptr); }

} // namespace win32
