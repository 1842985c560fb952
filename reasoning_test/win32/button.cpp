// The "button" class: push buttons (with text or a bitmap), radio buttons and check
// boxes, and group boxes.

#include "win32/controls.h"
#include "win32/gdi_objects.h"
#include "win32/message_queue.h"
#include "win32/text_codec.h"
#include "win32/user32.h"
#include "win32/window.h"
#include "win32/window_class.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace win32 {

namespace {

DWORD buttonType(DWORD style) { return style & BS_TYPEMASK; }

bool isRadio(DWORD style) { return buttonType(style) == BS_RADIOBUTTON || buttonType(style) == BS_AUTORADIOBUTTON; }

bool isCheckBox(DWORD style)
{
    const DWORD type = buttonType(style);
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}

bool isPushButton(DWORD style)
{
    return buttonType(style) == BS_PUSHBUTTON || buttonType(style) == BS_DEFPUSHBUTTON;
}

// Qt's buttons would check themselves on a click; here the window procedure decides,
// with the platform's rules for groups.
template <typename Base>
class PlatformChecked : public Base {
public:
    using Base::Base;

protected:
    void nextCheckState() override {}
    // The whole rectangle of the control takes clicks, not only the box and its label.
    bool hitButton(const QPoint& position) const override { return this->rect().contains(position); }
};

// Qt's style marks a focused push button as it marks the default one, so a keyboard user
// cannot tell them apart; the platform draws a dotted focus rectangle inside the face
// once the keyboard has been used in the window, and so does this button.
class PlatformPushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPushButton::paintEvent(event);
        if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange))
            return;
        constexpr int Inset = 4;
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(Inset, Inset, -Inset - 1, -Inset - 1));
    }
};

// A click reaches the program as the platform's mouse message through the queue; the
// button's procedure turns it into BN_CLICKED, outside Qt's event handling.
void postClick(HWND window)
{
    postToQueue(makeMessage(window, WM_LBUTTONUP, 0, 0));
}

class Button : public Control {
public:
    Button(Window& window, QAbstractButton* button) : Control(button), m_button(button)
    {
        const HWND handle = window.handle;
        QObject::connect(button, &QAbstractButton::clicked, button, [handle] { postClick(handle); });
        m_button->setFocusPolicy(Qt::StrongFocus);
        textChanged(window);
    }

    std::optional<LRESULT> handle(Window& window, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_LBUTTONUP:
            click(window);
            return 0;
        case WM_KEYUP:
            if (wParam == VK_SPACE)
                click(window);
            return 0;
        case BM_CLICK:
            click(window);
            return 0;
        case BM_GETCHECK:
            return m_check;
        case BM_SETCHECK:
            setCheck(static_cast<UINT>(wParam));
            return 0;
        case BM_GETSTATE:
            return m_check | (m_button->isDown() ? 0x0004 : 0);
        case BM_SETSTYLE:
            window.style = (window.style & ~BS_TYPEMASK) | (static_cast<DWORD>(wParam) & BS_TYPEMASK);
            applyDefaultLook(window);
            return 0;
        case BM_SETIMAGE:
            return setImage(wParam, reinterpret_cast<HGDIOBJ>(lParam));
        case BM_GETIMAGE:
            return reinterpret_cast<LRESULT>(m_image);
        case WM_SETFONT:
            m_button->setFont(fontFromHandle(reinterpret_cast<HGDIOBJ>(wParam)));
            return std::nullopt;
        case WM_GETDLGCODE:
            return dialogCode(window.style);
        default:
            return std::nullopt;
        }
    }

    void textChanged(const Window& window) override
    {
        m_button->setText(fromAnsi(window.text));
        applyDefaultLook(window);
    }

private:
    static LRESULT dialogCode(DWORD style)
    {
        if (isRadio(style))
            return DLGC_BUTTON | DLGC_RADIOBUTTON;
        if (buttonType(style) == BS_DEFPUSHBUTTON)
            return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        if (buttonType(style) == BS_PUSHBUTTON)
            return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        return DLGC_BUTTON;
    }

    void applyDefaultLook(const Window& window)
    {
        if (auto* push = qobject_cast<QPushButton*>(m_button.data()))
            push->setDefault(buttonType(window.style) == BS_DEFPUSHBUTTON);
    }

    void setCheck(UINT check)
    {
        m_check = check;
        m_button->setChecked(check == BST_CHECKED);
    }

    void click(Window& window)
    {
        const HWND handle = window.handle;
        const DWORD type = buttonType(window.style);
        if (type == BS_AUTORADIOBUTTON)
            checkInGroup(window);
        else if (type == BS_AUTOCHECKBOX)
            setCheck(m_check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        else if (type == BS_AUTO3STATE)
            setCheck((m_check + 1) % 3);
        if (const Window* alive = findWindow(handle))
            notifyParent(*alive, BN_CLICKED);
    }

    // Checks this button and clears the other automatic radio buttons of its group.
    void checkInGroup(const Window& window)
    {
        setCheck(BST_CHECKED);
        for (HWND sibling : controlGroup(window.handle))
            if (const Window* other = findWindow(sibling);
                other && sibling != window.handle && buttonType(other->style) == BS_AUTORADIOBUTTON)
                SendMessageA(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
    }


    LRESULT setImage(WPARAM type, HGDIOBJ image)
    {
        if (type != IMAGE_BITMAP)
            return 0;
        const HGDIOBJ previous = std::exchange(m_image, image);
        if (const BitmapObject* bitmap = findBitmap(image)) {
            const QPixmap pixmap = QPixmap::fromImage(bitmap->image);
            m_button->setIcon(QIcon(pixmap));
            m_button->setIconSize(pixmap.size());
            m_button->setAccessibleName(bitmap->description);
        } else {
            m_button->setIcon(QIcon());
            m_button->setAccessibleName(QString());
        }
        return reinterpret_cast<LRESULT>(previous);
    }

    QPointer<QAbstractButton> m_button;
    UINT m_check = BST_UNCHECKED;
    HGDIOBJ m_image = nullptr;
};

class GroupBox : public Control {
public:
    explicit GroupBox(Window& window) : Control(new QGroupBox(hostFor(window))), m_box(static_cast<QGroupBox*>(widget()))
    {
        // A group box only frames its neighbours: it lies below them and lets clicks through.
        m_box->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_box->setFocusPolicy(Qt::NoFocus);
        m_box->lower();
        textChanged(window);
    }

    std::optional<LRESULT> handle(Window&, UINT message, WPARAM wParam, LPARAM) override
    {
        if (message == WM_GETDLGCODE)
            return DLGC_STATIC;
        if (message == WM_SETFONT)
            m_box->setFont(fontFromHandle(reinterpret_cast<HGDIOBJ>(wParam)));
        return std::nullopt;
    }

    void textChanged(const Window& window) override { m_box->setTitle(fromAnsi(window.text)); }

private:
    QPointer<QGroupBox> m_box;
};

std::unique_ptr<Control> createButton(Window& window)
{
    QWidget* host = Control::hostFor(window);
    if (buttonType(window.style) == BS_GROUPBOX)
        return std::make_unique<GroupBox>(window);
    QAbstractButton* button = nullptr;
    if (isRadio(window.style))
        button = new PlatformChecked<QRadioButton>(host);
    else if (isCheckBox(window.style))
        button = new PlatformChecked<QCheckBox>(host);
    else
        button = new PlatformPushButton(host);
    button->setCheckable(!isPushButton(window.style));
    // Qt makes a focused push button the default one by itself only inside a QDialog and on
    // its own focus events; the dialog manager moves the default here, so Qt's is kept off.
    if (auto* push = qobject_cast<QPushButton*>(button))
        push->setAutoDefault(false);
    if (auto* radio = qobject_cast<QRadioButton*>(button))
        radio->setAutoExclusive(false);
    return std::make_unique<Button>(window, button);
}

} // namespace

void registerButtonClass() { registerBuiltInClass("button", controlWindowProc, createButton, nullptr); }

} // namespace win32
